/*
 * Builds the burger title scene: a shop stage with a chef, the title screen with its loading
 * panel, and one menu component that the buttons call. The stage yields the camera, and the recipe
 * button needs both that camera and the `front` object, so the button comes late. The recipe opens
 * on top of this scene, which is why objects are split between `front`, which can be hidden, and
 * the root, which stays.
 */
#include "content/props/food/savouries.h"
#include "content/props/food/vegetables.h"
#include "content/props/kitchen/packets.h"
#include "content/scenes/front/backdrops.h"
#include "content/scenes/front/front.h"
#include "content/scenes/front/title_screen.h"
#include "content/sound/controllers.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "presentation/character_animation.h"
#include "shell/exit.h"
#include "shell/level_switch_additive.h"

using namespace palette;

namespace {

Model ketchup_bottle() { return squeeze_bottle(1, {"Ketchup", Emblem::Tomato, kKetchup}, kKetchup); }

// The menu slides the bottle leftwards from x 73 to -223; the rail mirrors and stretches that to run along the bar.
Object& add_sliding_ketchup(Object& loading) {
    // With the rail scaled by -408/296, the slider's x of 73 lands on -204 and its x of -223 on
    // 204, so the bottle crosses 408 units from left to right.
    constexpr float kStretch = 408.f / 296;
    Object& rail = loading.add_child("Rail", {.at = {73 * kStretch - 204, -176, 0}, .scale = {-kStretch, 1, 1}});
    // This scale undoes the rail's mirroring and stretch for the bottle itself, so only its path
    // changes and not its shape.
    Object& slider = rail.add_child("Ketchup", {.at = {73, 104, 0}, .scale = {-1 / kStretch, 1, 1}});
    add_image(slider, "Bottle", portrait(130, ketchup_bottle, {5, 0, 0})).object().set_local_angles({0, 0, 168});
    return slider;
}

void add_recipe_button(Object& canvas, Object& camera, Object& front) {
    camera.name = LevelSwitchAdditive::kCameraName;
    camera.add<AudioListener>();
    LevelSwitchAdditive& opener = camera.add<LevelSwitchAdditive>();
    opener.loadAdditive = true;
    opener.cameraGO = camera;
    opener.thisLevelParent = front;
    Object& below_music = add_anchor(canvas, Anchor::kTopRight, {-54, -150});
    add_round_button(below_music, "Recipe", Icon::ChefHat, {}, {.diameter = 80, .tone = kOrange})
        .on_click.add(opener, &LevelSwitchAdditive::LevelSwitch, std::string(kBurgerRecipeScene));
}

}  // namespace

void build_burger_menu(Object& root) {
    SoundController& sounds = add_burger_sound(root);
    // The recipe hides this. Whatever runs a routine stays outside it, and so goes on afterwards.
    Object& front = root.add_child("Front");
    Object& camera = add_stage(front, shop_picture({kGold, kRed, kRed, kMint, rgb(0xFF9C8F)})).object();
    // The stage made the camera inside `front`. Moving it to the root keeps it, with the listener
    // and the opener it is given later, running when `front` is hidden.
    camera.set_parent(root);
    const ChefParts chef = add_title_chef(root, ChefLook::Theo, 130);
    chef.object.add<CharacterAnimation>()._anim = chef.animator;

    const TitleScreen screen = add_title_screen(front, {"Yummy",
                                                        "Burger",
                                                        kRed,
                                                        kOrange,
                                                        Dish::Burger,
                                                        {[] { return tomato(1); }, [] { return lettuce_leaf(1); },
                                                         ketchup_bottle, [] { return onion_ring(1); }}});
    auto& menu = root.add_child("Menu").add<Burger_MainmenuManager>();
    menu.loadingGO = screen.loading.object;
    menu.liquid = screen.loading.fill;
    menu.ketchup = add_sliding_ketchup(screen.loading.object);
    bind_links(screen, menu, sounds);
    screen.play.on_click.add(menu, &Burger_MainmenuManager::PlayButtonMethod);
    add_music_switch(screen.canvas, menu).on_click.add(menu, &Burger_MainmenuManager::SoundButton);
    add_recipe_button(screen.canvas, camera, front);

    root.add_child("ExitFlags").add<Exit>();
    add_fade(root);
}
