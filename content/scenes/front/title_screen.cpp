/*
 * Lays out what the dishes' title screens share and hands back the pieces that a menu must bind.
 * add_title_screen builds the canvas and returns references to its buttons together with a loading
 * panel; the caller then makes its menu, passes both to bind_links and adds Play's own action. The
 * chef and the treats stand on the stage, in world units, while the rest is placed in canvas
 * units, and wing() keeps the two in line.
 */
#include "content/scenes/front/title_screen.h"

#include "content/art/attach.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/ui/motion.h"
#include "content/props/ui/scenery.h"
#include "engine/physics/ray_cast.h"
#include "engine/physics/rigid_body.h"
#include "presentation/mesh_particle.h"
#include "presentation/tween_player.h"
#include "shell/scene_names.h"

namespace {

constexpr float kTableHeight = 108;
constexpr float kChefHeight = 370;
constexpr float kLinkPitch = 92;
constexpr ButtonLook kSmallButton{.diameter = 80};

// How far from the middle the chef and the dish stand.
float wing() { return std::min(canvas_size().x, 1160.f) * 0.31f; }
float dish_size() { return std::min(canvas_size().x * 0.38f, 400.f); }

void add_title(Object& canvas, const TitleLook& look) {
    Object& title = canvas.add_child("Title", {.at = {0, 420, 0}});
    // The title starts at 420 and drops to 178. The sway goes on the child image, so that it and
    // the drop each move an object of their own.
    TweenPlayer& drop = title.add<TweenPlayer>();
    drop.tweenValue = {0, 178, 0};
    drop.duration = 1;
    drop.easeType = Ease::OutBounce;
    const TexturePtr words = title_picture(look.small_word, look.big_word, look.tone, look.second_tone);
    sway(add_image(title, "Words", words).object(), {.travel = {0, 4}, .degrees = 1, .period = 4});
}

void add_spread(Object& canvas, const TitleLook& look) {
    constexpr float kPitch = 104, kLinksRoom = 4 * kLinkPitch + 50;
    const float size = dish_size();
    // Starts just left of the dish and works towards the links. On a canvas 1280 wide the places
    // are about 118, 14, -90 and -194, all right of the limit of -222, so four ingredients fit; at
    // 960 the limit is -62 and only two do.
    float x = wing() - size / 2 - kPitch / 2 + 10;
    for (const auto& ingredient : look.ingredients) {
        if (x < kLinksRoom - canvas_size().x / 2) break;
        add_image(canvas, "Ingredient", portrait(96, ingredient, {35, 0, 0}), {x, -266});
        x -= kPitch;
    }
    Object& dish =
        add_image(canvas, "Dish", dish_picture(look.dish, 480), {wing(), size * 0.44f - 300}, Vec2(size)).object();
    // The first two numbers are fractions of the dish's size, so the twinkles keep their spots on
    // it as it shrinks; the third is the twinkle's own size.
    for (Vec3 twinkle : {Vec3(-0.36, 0.3, 15), Vec3(0.36, 0.36, 19), Vec3(0.42, -0.04, 12)})
        add_twinkle(dish, Vec2(twinkle) * size, twinkle.z);
}

// Tossed treats would otherwise go on falling and stay in the scene. The limit is a world height:
// -5 is 500 canvas units below the middle.
class FallsAway : public Component {
    void on_update() override {
        constexpr float kBelowTheTable = -5;
        if (object().position().y < kBelowTheTable) object().destroy();
    }
};

}  // namespace

TitleScreen add_title_screen(Object& root, const TitleLook& look) {
    const Interface ui = add_interface(root);
    add_tablecloth(ui.canvas, kTableHeight, look.tone);
    add_spread(ui.canvas, look);
    add_title(ui.canvas, look);
    add_hub_button(ui.canvas, Icon::Home, look.quiet);

    Button& play = add_button(add_image(ui.canvas, "Play", button_picture(Icon::Play, {.diameter = 168}), {0, -56}));
    play.on_click.add(hint_tap(ui.hints, {play.object(), {46, -34, 0}}).object(), &Object::hide);
    play.on_click.add(add_choice_shield(root), &Object::show);
    return {ui.canvas,
            play,
            add_link_button(ui.canvas, "Rate", Icon::Star, 0),
            add_link_button(ui.canvas, "MoreGames", Icon::More, 1),
            add_link_button(ui.canvas, "Privacy", Icon::Shield, 2),
            add_driven_loading_panel(root, look.tone, dish_picture(look.dish, 280))};
}

Button& add_link_button(Object& canvas, std::string name, Icon icon, int slot) {
    Object& place = add_anchor(canvas, Anchor::kBottomLeft, {54 + slot * kLinkPitch, 48});
    ButtonLook quiet = kSmallButton;
    quiet.quiet = true;
    return add_round_button(place, std::move(name), icon, {}, quiet);
}

Button& add_music_switch(Object& canvas, MenuWithMusicSwitch& menu) {
    Button& button = add_corner_button(canvas, "Music", Icon::Music, Anchor::kTopRight, 0, kSmallButton);
    menu.imgSound = button.object().require<Image>();
    // The button is made with the music picture, so its sprite is read here as the one for sound
    // on, before a press can change it.
    menu.soundOn = menu.imgSound->sprite;
    menu.soundOff = button_picture(Icon::MusicOff, kSmallButton);
    return button;
}

void bind_links(const TitleScreen& screen, PulsingMenu& menu, BasicSounds& sounds) {
    menu.playBtnGO = screen.play.object();
    menu.rateUsBtnGO = screen.rate.object();
    menu.moreGameBtnGO = screen.more.object();
    screen.rate.on_click.add(menu, &PulsingMenu::RateUsButtonMethod);
    screen.more.on_click.add(menu, &PulsingMenu::MoreGamesButtonMethod);
    screen.privacy.on_click.add(menu, &PulsingMenu::PrivacyPolicy);
    screen.privacy.on_click.add(sounds, &BasicSounds::PlayButtonTapSound);
}

void bind_links(const TitleScreen& screen, PlainMenu& menu) {
    screen.rate.on_click.add(menu, &PlainMenu::RateUs);
    screen.more.on_click.add(menu, &PlainMenu::MoreGames);
    screen.privacy.on_click.add(menu, &PlainMenu::PrivacyPolicy);
}

ChefParts add_title_chef(Object& root, ChefLook look, float unit) {
    return add_host(add_stage_mark(root, "ChefFrame", {-wing() - 20, kLawnY}, unit), kChefHeight / unit, look);
}

void walk_in(const ChefParts& chef, float time) {
    Object& place = *chef.object.parent();
    TweenPlayer& walk = place.add<TweenPlayer>();
    // The resting place is read before the mark is moved, as it is where the tween must end. The
    // shift of 2.6 is in the stage's units, 260 canvas units, whatever `unit` the mark was given.
    walk.tweenValue = place.local_position();
    walk.duration = time;
    walk.easeType = Ease::Linear;
    // One and a half chefs' widths away, which on a narrow screen is just out of sight.
    place.set_local_position(walk.tweenValue - Vec3(2.6f, 0, 0));
}

void add_fountain(Object& root, const std::vector<Model>& treats) {
    constexpr float kBehindTheChef = 4;
    root.add_child("Physics").add<PhysicsSettings>().gravity = {0, -3.2f, 0};
    Object& spout = add_stage_mark(root, "Fountain", {wing() * 1.15f, -290}, 100);
    // Depth 4 puts the spout between the chef at 0 and the backdrop at 6.
    spout.set_local_position(spout.local_position() + Vec3(0, 0, kBehindTheChef));
    MeshParticle& fountain = spout.add<MeshParticle>();
    fountain.parent = root.add_child("Treats");
    fountain.delay = 0.6f;
    for (const SharedModel treat : treats) {
        // Each factory holds its own `treat`, so it does not depend on the caller's vector after
        // this function returns.
        fountain.meshPrefab.push_back([treat](Object& parent) -> Object& {
            Object& copy = add_model(parent, "Treat", {}, treat);
            copy.layer = kUntouchableLayer;
            copy.add<SphereCollider>(0.05f);
            RigidBody& body = copy.add<RigidBody>();
            // With gravity at 3.2, a throw of 4.6 to 5.4 rises about 3.3 to 4.6 units, any damping
            // aside.
            body.velocity = {random_float(-0.9f, 0.9f), random_float(4.6f, 5.4f), 0};
            body.angular_drag = 0.85f;
            copy.add<FallsAway>();
            return copy;
        });
    }
}

Button& add_hub_button(Object& canvas, Icon icon, bool quiet) {
    ButtonLook look = kSmallButton;
    look.quiet = quiet;
    Button& button = add_corner_button(canvas, "ToHub", icon, Anchor::kTopLeft, 0, look);
    button.on_click.add([] { load_scene(kHubScene); });
    return button;
}

Object& add_choice_shield(Object& root) {
    Image& shield = add_canvas(root, "ChoiceShield", kPopupOrder).hide().add<Image>();
    // Transparent, yet it still catches touches once shown, since those depend on the two flags
    // set below.
    shield.color.a = 0;
    shield.covers_screen = shield.takes_touches = true;
    return shield.object();
}
