/*
 * Builds what the donut and bread scenes share: the interface, sound, camera rig and dressing of
 * one long counter. add_dough_kitchen comes first, as its DoughKitchen carries the references
 * through which several of the other helpers add to the scene. It does not own those objects, so
 * they must stay alive for as long as the struct is in use.
 */
#include "content/scenes/dough_kitchen/dough_kitchen.h"

#include "content/props/food/eggs.h"
#include "content/props/food/fillings.h"
#include "content/props/food/sweets.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/kitchen/utensils.h"
#include "content/props/kitchen/vessels.h"
#include "content/sound/controllers.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "games/donut_bread/kitchen_steps.h"

DoughKitchen add_dough_kitchen(Object& root, DishFamily family) {
    Object& rig = root.add_child("CameraRig");
    Object& camera = rig.add_child("Camera");
    camera.tag = kMainCameraTag;
    camera.add<Camera>().far_plane = 30;
    const DoughKitchen kitchen{root, add_level_interface(root), add_donut_sound(root), rig, camera};
    add_settings_panel(root, family);
    return kitchen;
}

KitchenRoom dough_room() {
    return {.back = 2.6f, .counter_front = -3.6f, .front = -14, .floor = -4, .ceiling = 10, .scale = 2};
}

Object& add_station(const DoughKitchen& kitchen, std::string name, const StationView& view) {
    // Stations are siblings of the camera under the rig, so a station's local pose can serve as
    // the camera's own.
    return kitchen.rig.add_child(std::move(name), view.pose());
}

// Half way between the two screens, wide 28 and narrow -45 give -8.5.
float by_screen(float wide, float narrow, float wide_from) { return glm::mix(wide, narrow, narrowness(wide_from)); }

bool is_as_wide_as(float wide) { return narrowness(wide) < .01f; }

void dress_station(const DoughKitchen& kitchen, float x, float clear_width, int variant, DressedSides sides) {
    add_model(kitchen.root, "Dressing", {{x, 0, 1.55f}}, station_dressing(clear_width, 1.55f, variant, sides));
}

void dress_foreground(const DoughKitchen& kitchen, Vec3 left_place, Vec3 right_place, int variant) {
    const Place left = at(left_place), right = at(right_place);
    // On a narrower screen the whisk and the rolling pin point further back, to keep within the picture.
    Model m;
    if (variant % 2 == 0) {
        m.stand(egg_box(.45f, 5), left.turn(-12));
        m.stand(whisk(1.35f).transform(at().roll(-90)).ground(), right.turn(by_screen(28, -45)));
    } else {
        m.add(powder_heap(.42f, .05f), left.move(.25f, 0, -.3f))
            .stand(rolling_pin(1.6f), left.turn(by_screen(-30, -75)));
        m.stand(plate(.5f, 0xFFC2D6), right);
        // The centres are 120 degrees apart and .17 out, so cookies of radius .38 overlap; the
        // rise of .03 from one to the next keeps their faces from coinciding.
        for (int i = 0; i < 3; i++) m.add(cookie(.38f), right.move(polar(i * kTau / 3, .17f, .03f + i * .03f)));
    }
    add_model(kitchen.root, "Foreground", {}, m);
}

// The frame takes up the difference: for a fixed x of 1 and a wanted x of 26 it stands at 25.
Object& add_frame(Object& parent, Vec3 fixed, Vec3 at) { return parent.add_child("Frame", {at - fixed}); }

FillBar add_sliding_timer(const DoughKitchen& kitchen, std::string name, float shown_x) {
    const FillBar timer = add_timer_dial(kitchen.ui.canvas, std::move(name));
    auto& anchor = timer.object.parent()->require<Anchor>();
    anchor.place = Anchor::kTopRight;
    // Taking shown_x off here puts the dial 100 in from the right edge once its own x is shown_x:
    // for -50 the anchor lies at -50, and the two add up to -100.
    anchor.offset = {-100 - shown_x, -100};
    timer.object.set_local_position(kRight * kTimerHiddenX).set_local_scale(1.25f);
    return timer;
}

void attach_baking(Object& object, const MeshPtr& baked, Tint raw, const MaterialPtr& browning) {
    // Both materials draw the same mesh, the raw one first and without the baked vertex colours.
    // The browning material is shared with the caller, so objects given the same one brown
    // together.
    object.add<MeshRenderer>(baked, std::vector{make_material({.color = raw, .vertex_colors = false}), browning});
}
