/*
 * Wires the batter bag and the donuts that are carried off afterwards. The bag hangs in a frame
 * whose scale turns the component's own heights into world units, so sizes and distances below the
 * frame are divided by that scale again. A carried donut gets its return place and collider first;
 * the hints then ask for its state each time they decide whether to show, and the slot marker
 * follows a count that the caller keeps.
 */
#include "content/scenes/donut/piping.h"

#include "content/props/food/bakes.h"
#include "content/props/kitchen/utensils.h"
#include "content/props/kitchen/vessels.h"
#include "content/scenes/donut/stations.h"
#include "content/scenes/dough_kitchen/baking.h"
#include "engine/physics/rigid_body.h"

namespace {

constexpr float kBagLength = 1.55f, kBagLean = -32;
constexpr float kNozzleHeight = .42f, kLift = .3f;
constexpr Vec3 kBagMiddle{.5f, .78f, 0};
constexpr float kRingSeconds = 25 / 24.f;  // each of the ring's waits takes five steps

// Once round the ring, with a squeeze.
Clip squeeze(Object& root) {
    // The root's scale is the inverse of the frame's, so offsets multiplied by it keep their world
    // size whatever the bag's heights are. It must be set before the clip is built.
    const Vec3 size = root.local_scale();
    constexpr int kKeys = 12;
    Keys<Vec3> way{{0, Vec3(0)}};
    for (int i = 1; i < kKeys; i++) {
        const float along = float(i) / kKeys;
        // Spirals outwards: key 6 comes at half time, three quarters of a turn round and .135 out.
        // The last twelfth leads back to the middle, so that the loop joins.
        way.push_back({along * kRingSeconds, polar(along * 1.5f * kTau, .27f * along) * size, Ease::Linear});
    }
    way.push_back({kRingSeconds, Vec3(0)});
    Clip clip("Squeeze", kRingSeconds);
    clip.looping().position(root, way);
    clip.scale(root, {{0, size}, {kRingSeconds / 2, size * Vec3(1.03f, .88f, .88f)}, {kRingSeconds, size}});
    return clip;
}

}  // namespace

MeshPtr cooked_donut_mesh() { return share(donut(kDonutWidth).merged()); }

void wire_piping_bag(const DoughKitchen& kitchen, PipingBag& bag, const std::vector<Vec3>& moulds) {
    Object &object = bag.object(), &frame = *object.parent();
    // The frame turns the bag's two heights into the nozzle's, just over the mould and a little above that.
    const float scale = kLift / (bag.release_height - bag.press_height);
    // With a press height of 1 and a release height of 3 the scale is .15: the frame stands .27
    // above the first mould, and the bag works between .42 and .72. Equal heights would divide by
    // zero.
    frame.set_pose({.at = moulds.at(0) + kUp * (kNozzleHeight - bag.press_height * scale), .scale = Vec3(scale)});

    Object& root = object.add_child("Root", {.angles = PipingBag::kRootAtRest, .scale = Vec3(1 / scale)});
    Object& upright = root.add_child("Upright", {.angles = -PipingBag::kRootAtRest});
    add_model(upright, "Model", {.angles = {0, 0, kBagLean}}, piping_bag(kBagLength, kPipingBagColor));
    bag.root = root;
    bag.particle = add_model(upright, "Batter", {kUp * -.14f}, Model(capsule(.065f, .4f), kDonutBatter)).hide();
    bag.PastryMoveAnim = root.add<Animator>().add(squeeze(root));
    bag.PastryMoveAnim->disable();
    bag.boxCollider = object.add<BoxCollider>(Vec3(1.4f, 1.6f, .9f) / scale, kBagMiddle / scale);
    bag.boxCollider->as_trigger();

    std::vector<Vec3> places;
    // The conversion uses the frame's pose, which must be final by now.
    for (Vec3 mould : moulds) places.push_back(frame.to_local(mould + kUp * (kNozzleHeight + kLift)));
    route_tray_tool(kitchen, bag, places, places[0] + kRight * (kWings + 2) / scale, kBagMiddle);
}

Object& add_serving_plate(Object& parent, Vec3 at, float radius) {
    Object& object = add_standing(parent, "Plate", {at}, plate(radius, 0xA8E2FF)).hide();
    make_drop_zone(object, kDonutPlateTag, {2, 8, 6});
    return object;
}

std::vector<Vec3> plate_slots(float plate_radius, float donut_width) {
    std::vector<Vec3> slots;
    for (float third : {.5f, 2.5f, 1.5f}) {
        // At 60, 300 and 180 degrees. Neighbours end up .59 times the root of 3, about 1.02 donut
        // widths apart, and so just clear each other.
        slots.push_back(polar(third * kTau / 3, donut_width * .59f, plate_radius * kPlateFloor));
    }
    return slots;
}

void wire_carried_donut(CarriedDonut& donut, float width) {
    Object& object = donut.object();
    // Read from where the donut stands now, so place it before this call.
    donut.returningPos = object.local_position();
    donut._boxColl = object.add<BoxCollider>(Vec3(1, .55f, 1) * width, kUp * width * .22f);
    donut._boxColl->as_trigger();
    add_kinematic_body(object);
}

Object& add_next_slot(Object& parent, const std::vector<Vec3>& slots, const int& served) {
    Object& next = parent.add_child("NextSlot");
    every_step(parent, [&next, &slots, &served] {
        // Both references are read at every step and must live as long. With three of three served
        // the index stays at 2, as 3 would throw; an empty list throws too.
        next.set_local_position(slots.at(std::min<size_t>(served, slots.size() - 1)));
    });
    return next;
}

void hint_carrying(const DoughKitchen& kitchen, const std::vector<Ref<Object>>& donuts, Object& target) {
    const auto can_be_taken = [](const Ref<Object>& object) {
        const auto& donut = object->require<CarriedDonut>();
        return donut.canIntract && !donut.collided;
    };
    for (const Ref<Object>& donut : donuts) {
        // Each donut has its own hint, but the condition lets through the first free one alone:
        // with donut 0 collided and 1 and 2 free, 1 shows.
        hint_drag(kitchen.ui.hints, {donut, kUp * .2f}, {target, kUp * .2f}).shown_while([=] {
            const auto first = std::ranges::find_if(donuts, can_be_taken);
            return first != donuts.end() && first->is(donut);
        });
    }
}
