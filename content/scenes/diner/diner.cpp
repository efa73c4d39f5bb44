#include "content/scenes/diner/diner.h"

#include "content/art/attach.h"
#include "content/props/effects.h"
#include "content/props/food/savouries.h"
#include "content/props/food/vegetables.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/kitchen/packets.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/staging.h"
#include "content/props/ui/banner.h"
#include "content/props/ui/buttons.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/ui/motion.h"
#include "content/props/ui/settings_panel.h"
#include "content/sound/controllers.h"
#include "engine/render/camera.h"

namespace {

constexpr Tint kRawSausage = 0xFFB3A8;

Model tomato_bowl(float radius) {
    Model m = small_bowl(1, 0xFFD04D);
    for (int i = 0; i < 3; i++) m.add(tomato(.8), at(polar(i * kTau / 3 + .4f, .42, .48)).roll(i * 12 - 12));
    return m.scale(radius);
}

// All of it stands along the wall, behind the lane in which the tools slide in and out.
void dress_counter(Object& stage, Tint mat) {
    Model board, stove, fryer;
    board.stand(potted_plant(.55), at(-1.5, 0, .8)).stand(tomato_bowl(.23), at(-1.85, 0, .25));
    board.stand(utensil_pot(.58), at(1.38, 0, .85)).stand(jar(.42, JarFilling::Honey, 0xA27BF5), at(2.1, 0, .75));
    add_model(stage, "BoardDressing", {kBoardPlace}, board);

    // The pan's handle reaches back to the left, over nothing taller than the tomatoes. Nothing stands right behind
    // the place beside the stove where the tools wait, so that each of them reads by itself.
    stove.stand(tomato_bowl(.24), at(-1.08, 0, .1)).stand(cup(.28, 0xB896FF), at(-1.6, 0, .5));
    stove.stand(tin(.36, {"Herbs", Emblem::Leaf, 0x52C940}, 0x7ADB6A), at(1.72, 0, .95));
    // A screen narrower than 16:10 has no room for the pot beyond the tin: there it stands out of the picture.
    stove.stand(utensil_pot(.62, 0xFF9DBE), at(2.1f + .5f * narrowness(1.6f), 0, .9));
    stove.add(place_mat({2.3, 1.3}, mat), at(.4, -.008, -.03));
    add_model(stage, "StoveDressing", {kStovePlace}, stove);

    // The basket's handle reaches out to the right, over bare counter: the oil stands on the left, by the potatoes.
    fryer.stand(bag(.66, {"Potato", Emblem::Face, 0xE9A560}, 0xFF9A55, 0xE9C080), at(-1.1, 0, .55).turn(-12));
    for (Vec3 potato : {Vec3(-1, .07, -.02), Vec3(-1.24, .07, .06), Vec3(-1.16, .07, -.2)}) {
        fryer.add(ball({.12, .08, .085}, 10), at(potato).turn(potato.z * 300), dull(0xDDA862));
        fryer.add_shadow({potato.x, 0, potato.z}, {.17, .14});
    }
    fryer.stand(bottle(.55, {"Oil", Emblem::Drop, 0x52C940}, 0xFFC43A), at(-1.65, 0, .62));
    fryer.stand(potted_plant(.55), at(1.75, 0, .6)).stand(cup(.28, 0xFF9DBE), at(2.25, 0, .5));
    add_model(stage, "FryerDressing", {kFryerPlace}, fryer);
}

}  // namespace

Object& Diner::add_station(std::string name, const StationView& view) const {
    return stage.add_child(std::move(name), view.pose());
}

std::function<bool()> Diner::looks_from(const Object& station) const {
    return [&lens = camera, &station] { return glm::distance(lens.local_position(), station.local_position()) < .01f; };
}

Button& Diner::add_done_button(std::string name) const {
    Button& button = add_corner_button(ui.canvas, std::move(name), Icon::Tick, Anchor::kBottomRight);
    button.object().hide().add<PopIn>();
    hint_tap(ui.hints, button.object()).shown_while([&button] { return !is_tweening(button.object()); });
    return button;
}

AudioSource& Diner::add_effect(const AudioClipPtr& clip) const {
    auto& source = root.add_child("Effect").add<AudioSource>();
    source.clip = clip;
    source.loop = clip->loop_from > 0;
    return source;
}

void Diner::cheer_when(Vec3 place, std::function<bool()> condition) const {
    Object& sparkles = add_particles(stage, place, sparkle_burst(.45f * unit)).object().hide();
    when(stage, std::move(condition), [&sparkles, &chime = sounds] {
        sparkles.show();
        chime.PlayDoneEffectSound();
    });
}

Diner add_diner(Object& root, susuage::SausageManager& manager, const Pose& pose, const KitchenTheme& theme) {
    Object& stage = root.add_child("Stage", pose);
    const Diner diner{root,
                      stage,
                      pose.scale.x,
                      add_level_interface(root, FadeKind::Sausage),
                      add_sausage_sound(root),
                      stage.add_child("Camera")};
    add_settings_panel(root, DishFamily::Sausage);
    diner.camera.tag = kMainCameraTag;
    auto& lens = diner.camera.add<Camera>();
    lens.near_plane = .1f * diner.unit;
    lens.far_plane = 12 * diner.unit;
    manager.cameraGO = diner.camera;
    manager.textRecipe = add_banner(diner.ui.canvas, "Banner", {.from_edge = 46});

    add_kitchen_room(stage, {.left = -9,
                             .right = 17.6f,
                             .back = 1.1f,
                             .counter_front = -1.25f,
                             .front = -6,
                             .floor = -1.8f,
                             .ceiling = 4,
                             .scale = .85f,
                             .windows = {-6.1f, 0, 4.4f, 9.1f, 13.2f},
                             .shelves = {-2.8f, 1.8f, 14.8f},
                             .theme = theme});
    dress_counter(stage, theme.cupboards.deeper(.5f));
    return diner;
}

Vec3 pouring_pivot(Vec3 from, Vec3 to, float degrees) {
    const Vec3 half = (to - from) / 2.f;
    return from + half + Vec3(-half.y, half.x, 0) / std::tan(glm::radians(degrees) / 2);
}

Object& add_browning(Object& parent, const Pose& pose, const Model& raw, const Model& cooked, MaterialPtr browning) {
    Object& food = add_model(parent, "Food", pose, raw);
    Mesh skin = cooked.merged();
    const float clearance = raw.extent().size().y * .01f;
    for (Vertex& vertex : skin.vertices) vertex.position += vertex.normal * clearance;
    food.add<MeshRenderer>(share(std::move(skin)), std::move(browning));
    return food;
}

Object& add_browning_sausage(Object& parent, float length, MaterialPtr browning) {
    return add_browning(parent, {}, sausage(length, kRawSausage, false), sausage(length), std::move(browning));
}
