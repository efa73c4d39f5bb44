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

// All of it stands along the wall, behind the lane in which the tools slide in and out. Each prop stands whole in its
// own station's view on every screen, or is left out where no place keeps it so: the narrowest screen sees little more
// than the station, and the widest sees well past it into the neighbouring station's place.
void dress_counter(Object& stage, Tint mat, float board_reach) {
    const float wide = wideness(), narrow = narrowness(16.f / 9);
    Model board, stove, fryer;
    board.stand(potted_plant(.55f - .08f * narrow), at(-board_reach, 0, .8f + .1f * narrow))
        .stand(utensil_pot(.58), at(board_reach, 0, .82));
    if (wide > .9f) board.stand(tomato_bowl(.23), at(-1.6, 0, .25));
    add_model(stage.add_child("BoardDressing", {kBoardPlace}), "Dressing", {}, board);

    // The pan's handle reaches back to the left, over nothing taller than the tomatoes, which stand there on a wide
    // screen: only its view reaches far enough to the left to keep them whole. One of about 16:9 has a cup further
    // back instead, which the board's view on the widest would cut, and one down to about 3:2 a small jar beside the
    // stove, the further left the wider the screen, where the stove's corner hides none of it and its view still keeps
    // it whole; a narrower one has no room for it there. Nothing stands right behind the place beside the stove where
    // the tools wait, so that each of them reads by itself: the pot stands beyond it, near enough that the fryer's view
    // leaves it out.
    if (wide >= .5f) {
        stove.stand(tomato_bowl(.24), at(-1.08, 0, .1));
    } else if (narrow < .05f) {
        stove.stand(cup(.28, 0xB896FF), at(-1.3, 0, .55));
    } else if (narrow < .65f) {
        stove.stand(jar(.24, JarFilling::Cookies, 0xFF7FA5), at(-.64f - .2f * ramp(.65f, .4f, narrow), 0, .02));
    }
    stove.stand(utensil_pot(.56, 0xFF9DBE), at(1.6f - .2f * wide, 0, .7));
    // A screen narrower than 16:10 would cut the mat's ends, so there it is a long cloth that runs well past both
    // sides of the picture.
    const float mat_width = narrowness(16.f / 10) < .05f ? 2.3f : 4.2f;
    stove.add(place_mat({mat_width, 1.3}, mat), at(.4, -.008, -.03));
    add_model(stage.add_child("StoveDressing", {kStovePlace}), "Dressing", {}, stove);

    // The basket's handle reaches out to the right, over bare counter: the plant stands beyond its end, and a screen
    // narrower than 16:9, which has no room for it there, has a cup under the handle instead. The potatoes are on the
    // left, far enough out that the fryer's rim leaves the bag's face clear, with the loose ones in front.
    fryer.stand(bag(.66, {"Potato", Emblem::Face, 0xE9A560}, 0xFF9A55, 0xE9C080),
                at(-1.08f + .06f * narrow, 0, .5).turn(-12));
    for (Vec3 potato : {Vec3(-.84, .07, -.08), Vec3(-1.06, .07, .02), Vec3(-.98, .07, -.24)}) {
        fryer.add(ball({.12, .08, .085}, 10), at(potato).turn(potato.z * 300), dull(0xDDA862));
        fryer.add_shadow({potato.x, 0, potato.z}, {.17, .14});
    }
    // The widest screen has a cup beside the plant too: the plant a little smaller and nearer the handle's end, so
    // that each stands by itself and the cup stays clear of the picture's edge.
    if (narrow < .05f && wide > .9f) {
        fryer.stand(potted_plant(.5), at(1.64, 0, .6));
        fryer.stand(cup(.28, 0xFF9DBE), at(2.05, 0, .3));
    } else if (narrow < .05f) {
        fryer.stand(potted_plant(.55), at(1.7, 0, .6));
    } else {
        fryer.stand(cup(.28, 0xFF9DBE), at(1.3, 0, .5));
    }
    add_model(stage.add_child("FryerDressing", {kFryerPlace}), "Dressing", {}, fryer);
}

// Beside the oven, on the widest screen, whose zoomed views at the oven keep it whole, and beside the fryer, on one of
// 16:10 or wider, whose view of the fryer does. One between the grill and the board would be cut at the top of the
// grill's view on every screen.
std::vector<float> shelves() {
    std::vector<float> xs;
    if (wideness() > .9f) xs.push_back(-2.95f);
    if (narrowness(16.f / 10) < .05f) xs.push_back(14.8f);
    return xs;
}

}  // namespace

float wideness() { return std::max(0.f, 1 - 2 * narrowness(20.f / 9)); }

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

Diner add_diner(Object& root, susuage::SausageManager& manager, const Pose& pose, const KitchenTheme& theme,
                float board_reach) {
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
                             // The first stands well to the left of the oven, where no view at it sees the window.
                             .windows = {-7.9f, 0, 4.4f, 9.1f, 13.2f},
                             .shelves = shelves(),
                             .theme = theme});
    dress_counter(stage, theme.cupboards.deeper(.5f), board_reach);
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
