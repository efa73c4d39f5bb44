#include "content/scenes/pizza/pizza_scene.h"

#include "content/props/ui/settings_panel.h"
#include "content/props/viewpoint.h"
#include "content/scenes/pizza/pizzeria.h"
#include "content/sound/controllers.h"
#include "engine/core/clock.h"
#include "engine/ui/canvas.h"
#include "games/common/moves.h"
#include "games/pizza/sauce_pot.h"

namespace {

constexpr float kOvenPitch = 29;
constexpr Vec3 kOvenView{PizzaPan::kInOven.x, -4.6f, 1.1f};
constexpr Vec3 kBakingView{PizzaPan::kInOven.x, -7.3f, 7.3f};
constexpr Vec3 kStoveView{-5.6f, -2.85f, 11.5f};

// How far a view that stands `distance` from its subject on a wide screen must stand on this one, to keep a subject
// whose half-width is `half_width` times the picture's half-height whole across the picture.
float whole_across(float distance, float half_width) {
    const Vec2 canvas = canvas_size();
    return distance * std::max(1.f, half_width * canvas.y / canvas.x);
}

// The views are laid out for screens from 4:3 to 20:9. A wider one sees as far to the sides as 20:9 does, and a little
// less at the top and the bottom.
Camera& with_widest_sides(Camera& camera) {
    constexpr float kWidest = 20.f / 9;
    const Vec2 canvas = canvas_size();
    const float wideness = canvas.x / canvas.y;
    if (wideness <= kWidest) return camera;
    const float half_height = std::tan(glm::radians(camera.field_of_view / 2)) * kWidest / wideness;
    camera.field_of_view = glm::degrees(2 * std::atan(half_height));
    return camera;
}

// The pot's lid is set down on its left, and at the blender on its right, beyond the blender's own. Where the sides of
// the picture are lost, the view of the sauce centres on the pot and steps back; on the widest it stands a little to
// the left of the pot, so that its side stays short of the sifting mat.
float sauce_view_offset() { return -.1f * (1 - narrowness(20.f / 9)); }
float sauce_view_distance() { return whole_across(5.3f, 1.8f); }

// The bake moves the camera between two fixed local places; this frame makes them our two views of the oven.
Object& add_camera_frame(Object& root) {
    const Vec3 fixed = OvenDoor::kCameraClose - OvenDoor::kCameraBack, wanted = kBakingView - kOvenView;
    Object& frame = root.add_child("CameraFrame", {.scale = Vec3(glm::length(wanted) / glm::length(fixed))});
    frame.set_local_rotation(Quat(glm::normalize(fixed), glm::normalize(wanted)));
    return frame.set_position(kOvenView - frame.to_world(OvenDoor::kCameraBack));
}

Camera& add_camera(Object& root, MANAGER_PizzaMaking& manager) {
    Object& frame = add_camera_frame(root);
    const auto station = [&frame](const Pose& pose) -> Object& {
        return frame.add_child("Station").set_position(pose.at).set_angles(pose.angles);
    };
    manager.posFlourBagCollander = station(viewpoint(kSiftingPlace + Vec3(1.1f, 1.7f, 0), 6.3f, 25));
    manager.posFlourBowlCollander = station(viewpoint(kSiftingPlace + Vec3(.2f, 1.35f, 0), 6, 25));
    manager.posFlourBowlWaterJug = station(viewpoint(kSiftingPlace + Vec3(1.1f, 1.5f, 0), 6.6f, 30));
    manager.posBowlSaltSugarOil = station(viewpoint(Bowl::kByTheBottles + Vec3(.65f, 1.3f, 0), 6.6f, 30));
    // High enough for the mixer's head when it is raised. The oven lies beyond the right side of the mixer's table: the
    // wider the picture, the more the view leans away from it.
    const float wideness = 1 - narrowness(20.f / 9), widest = wideness * wideness;
    manager.posFlourBowlToMachine =
        station(viewpoint(Bowl::kInMixer + Vec3(-.6f - 2.4f * widest, 1.95f, -.8f), 7.9f, 24));
    manager.posDoughToPizzaPan = station(viewpoint({12.65f, -2.8f, 12.3f}, 6.5f, 34));
    manager.sauceMaking = station(viewpoint(kPotPlace + Vec3(sauce_view_offset(), .95f, 0), sauce_view_distance(), 32));
    // Wide enough for the pot that waits beside the stove, which the first touch of the knob carries onto it. On wider
    // screens it steps in and centres between the doily by the bottles beyond the stove and the sifting mat beyond the
    // pot, so that it cuts neither.
    manager.posStove = station(viewpoint({-3.2f + .5f * widest, -2.85f, 11.7f}, 8.1f - .9f * widest, 24));
    // Wide enough for the blender's lid set down on its left and the pot's on the pot's right. The stove stands just
    // beyond the pot's lid: the view leans away from it, the more where the picture is wider. There it also looks down
    // more, to keep the mat under the blender whole below it.
    const float from_the_stove = .25f + 1.2f * widest;
    manager.posMixerPot =
        station(viewpoint({-13.35f - from_the_stove, -2.25f, 12.3f}, whole_across(5.7f, 2), 22 + 4 * widest));
    manager.posSauceToDough = station(viewpoint({7.6f, -3.6f, -11.7f}, 5.7f, 44));
    manager.posOven = station({kOvenView, {kOvenPitch, 0, 0}});
    manager.anchorCamera = station(viewpoint(kSiftingPlace + Vec3(0, 2, 0), 12, 14));

    Object& lens = manager.anchorCamera->add_child("Camera");
    lens.tag = kMainCameraTag;
    return with_widest_sides(lens.add<Camera>());
}

// From the sauce view to the stove's the camera makes one sweep, which the manager's own glide to the stove ends: as
// the lid goes back on, the view leans in on the pot while it sets off, near enough that the stove beyond the lid's
// place leaves the picture and can come into being (every view of the sauce, with the lid set down whole on the pot's
// left, sees that corner), and draws back again as it comes to the stove.
void sweep_to_the_stove(Object& anchor, const Object& stove_view, std::function<bool()> cue) {
    constexpr float kSweepTime = 3;  // to the end of the manager's glide, which sets off two seconds after the cue
    constexpr float kLeanedAt = .4f, kPanFrom = .25f;  // of the way
    // Wider screens see more of the stove's corner, and a deeper lean would cut the pot at the bottom: there the view
    // leans less and steps to the right, away from the stove, instead.
    const float wideness = 1 - narrowness(20.f / 9);
    const float lean = (.4f - .1f * wideness) * sauce_view_distance();
    const float side = 1.5f * wideness;
    Object& sweep = anchor.parent()->add_child("SweepToTheStove");
    every_step(sweep, [&anchor, &sweep, &stove_view, cue = std::move(cue), lean, side, from = Pose{},
                       elapsed = -1.f]() mutable {
        if (elapsed < 0) {
            if (!cue()) return;
            from = {anchor.local_position(), anchor.local_angles()};
            elapsed = 0;
        }
        elapsed += frame_time();
        const auto smooth = [](float begin, float end, float x) {
            const float t = std::clamp((x - begin) / (end - begin), 0.f, 1.f);
            return t * t * (3 - 2 * t);
        };
        const float along = std::min(1.f, elapsed / kSweepTime), panned = smooth(kPanFrom, 1, along);
        const float leaned = along < kLeanedAt ? smooth(0, kLeanedAt, along) : 1 - smooth(kLeanedAt, 1, along);
        // The frame's units are not the room's.
        const Vec3 ahead = from_euler(from.angles) * Vec3(side, 0, lean) / anchor.parent()->world_scale().x;
        anchor.set_local_position(glm::mix(from.at, stove_view.local_position(), panned) + ahead * leaned);
        anchor.set_local_angles(glm::mix(from.angles, stove_view.local_angles(), panned));
        // It holds the stove's view until the manager's glide there has ended too.
        if (along >= 1 && !is_tweening(anchor)) sweep.set_active(false);
    });
}

// Between the manager's stations, the camera follows the action.
void add_close_ups(const Pizzeria& pizzeria) {
    MANAGER_PizzaMaking& manager = pizzeria.manager;
    Object& anchor = manager.anchorCamera;
    const auto move_to = [&anchor](const Pose& view, std::function<bool()> cue) {
        Object& station = anchor.parent()->add_child("Station").set_position(view.at).set_angles(view.angles);
        when(station, std::move(cue), [&] { glide_to_station(anchor, station, .8f); });
    };
    PotForSauce& pot = manager._potForSauce;
    const auto pot_lifted = [&pot] { return pot.isCollided; };
    const auto pot_leaving = [&pot] {
        return pot.isCollided && !is_tweening(pot.object()) && pot.object().position().x > -6;
    };
    const float wideness = 1 - narrowness(20.f / 9), widest = wideness * wideness;
    const auto& seasonings = manager.sauceExtraIngredientsParent->require<FlourExtraIngredients>();
    sweep_to_the_stove(anchor, *manager.posStove,
                       [&seasonings] { return seasonings.toolDoneCount > seasonings.maxDoneCount; });
    // The mat by the bottles lies far beyond the stove: on wider screens the close-up leans away from it.
    move_to(viewpoint(kStoveView + Vec3(.9f * widest, 0, 0), 5.5f, 24),
            [&pot] { return pot.object().position().x < kPotPlace.x - .5f; });
    // Looking down far enough to keep the mat under the blender whole below it.
    move_to(viewpoint({-14.15f, -.75f, 12.3f}, 8.4f, 21), pot_lifted);
    // Far and high enough to keep the whole mat under the blender, which lies mostly on its left.
    move_to(viewpoint(MANAGER_PizzaMaking::kBlendingPlace + Vec3(-.7f, .3f, 0), 6.6f, 26), pot_leaving);
    // Nearly as wide on every screen, so that what stands beside the pizza is whole on each, or out of the picture.
    move_to(viewpoint(PizzaPan::kToppingPlace + Vec3(.66f, 0, -.2f), whole_across(4.15f, 2), 52),
            [&manager] { return manager.is_topping(); });
}

}  // namespace

void build_pizza(Object& root) {
    auto& manager = root.add_child("PizzaManager").add<MANAGER_PizzaMaking>();
    const Pizzeria pizzeria{root, add_level_interface(root), add_pizza_sound(root), manager, add_camera(root, manager)};
    add_settings_panel(root, DishFamily::Pizza);
    add_pizzeria_room(pizzeria);

    Object& on_pan = add_pizza_pan(pizzeria);
    Object& mixture = add_dough_bowl(pizzeria, on_pan);
    add_flour_station(pizzeria, mixture);
    add_dough_ingredients(pizzeria, mixture);
    add_sauce_station(pizzeria);
    add_blender_station(pizzeria, on_pan);
    add_topping_bar(pizzeria, on_pan);
    add_pizza_oven(pizzeria, on_pan);
    add_pizza_party(pizzeria);
    add_close_ups(pizzeria);
}
