#include "content/scenes/bakery/oven_station.h"

#include "content/art/attach.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/staging.h"
#include "content/props/ui/bars.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/wiring.h"
#include "content/scenes/bakery/chocolate_station.h"
#include "content/scenes/bakery/counter.h"
#include "engine/tween/sequence.h"
#include "games/cake/swipe_oven.h"
#include "games/common/moves.h"

namespace {

constexpr Vec2 kSwipeUp{0, 120}, kSwipeDown{0, -120};
constexpr float kBakingSeconds = 7.4f;
// Seen from the oven's view, the open door reaches below the picture: there the lens steps back and down. The baking
// view stands beyond this z, up at the glass, and frames itself.
constexpr float kOvenViewBefore = 7;
constexpr Vec3 kOvenViewLean{0, -.17f, -.17f};
// A screen wider than 16:9 would see the door's frame at the side of the baking view: there the lens comes nearer the
// glass, the wider the nearer, by as much as this at 20:9.
constexpr float kNearerGlassAtTwentyNine = .12f;

// The rack that slides out over the open door to meet the pan, carries it, and slides back in when it has left.
Object& add_sliding_rack(const Bakery& bakery, SwipeOvenPan& pan) {
    const Vec3 inside = SwipeOvenPan::kInOven - kUp * .02f;
    Object& rack = add_model(bakery.root, "OvenRack", {inside}, tray({1.5f, .07f, 1.2f})).hide();
    every_step(rack, [&rack, inside, pan = Ref(pan)] {
        if (!pan) return;  // the cupcakes' tray loses its component after the bake
        const Vec3 dish = pan->object().position();
        const bool carrying = std::abs(dish.x - inside.x) < .01f;
        const float z = carrying ? dish.z : pan->dragUp ? inside.z : SwipeOvenPan::kAtOvenMouth.z;
        rack.set_local_position(approach(rack.position(), {inside.x, inside.y, z}, carrying ? 1 : frame_time() * 10));
    });
    return rack;
}

// The baking view is almost against the glass; the lens leans back to keep the whole dish in the picture.
void add_baking_view(const Bakery& bakery, SwipeOvenDoor& door) {
    Object& lens = bakery.rig.lens;
    const Vec3 at = lens.local_position(), angles = lens.local_angles();
    const Vec3 at_glass{0, .4f, -.45f + kNearerGlassAtTwentyNine * std::max(0.f, 1 - 2 * narrowness(20.f / 9))};
    const FillBar timer = add_timer_dial(bakery.ui.canvas, "OvenTimer");
    timer.object.hide();
    when(
        door.object(), [&door] { return door.ovenLight->is_enabled(); },
        [&lens, at_glass] {
            glide_and_turn(lens, at_glass, {16, 0, 0}, .7f, Ease::InOutCirc, .4f);
        });
    when(
        door.object(), [&door] { return door.tweenRotFan->is_enabled(); },
        [=, &lens] {
            timer.object.show();
            play_sequence(timer.fill)
                .value(timer.fill, timer.fill.fill_amount, 1, kBakingSeconds, Ease::Linear)
                .then([=, &lens] {
                    timer.object.hide();
                    bakery.sounds.PlayCakeBakeSound();
                    glide_and_turn(lens, at, angles, .8f, Ease::InOutCirc, 2.9f);
                });
        });
}

void add_hints(const Bakery& bakery, const OvenParts& oven, SwipeOvenPan& pan, SwipeOvenDoor& door) {
    Object &hints = bakery.ui.hints, &handle = oven.door.add_child("Handle", {kUp * oven.door_size.y * .62f});
    auto may_swipe = [&door, &camera = bakery.rig.mover] { return door.canOperate && !is_tweening(camera); };
    hint_swipe(hints, handle, kSwipeDown).shown_while([=, &door] {
        return may_swipe() && (!door.dragDown || !door.dragDownAgain);
    });
    hint_swipe(hints, handle, kSwipeUp).shown_while([=, &door] { return may_swipe() && !door.dragUp; });
    const HintPoint dish{pan.object(), kUp * .15f};
    hint_swipe(hints, dish, kSwipeUp).shown_while([pan = Ref(pan)] { return pan && pan->canOperate && !pan->dragUp; });
    hint_swipe(hints, dish, kSwipeDown).shown_while([pan = Ref(pan)] {
        return pan && pan->canOperate && !pan->dragDown;
    });
}

}  // namespace

OvenParts add_bakery_oven(const Bakery& bakery, Tint color) {
    const float shelf = SwipeOvenPan::kInOven.y - kKitchenFloor - .02f;
    OvenParts oven = add_oven(bakery.root, {{kOvenX, kKitchenFloor, 9.2f}}, {kOvenSize, shelf, color});
    oven.door.name = "OvenDoor";
    oven.power.object.name = "OvenSwitch";
    return oven;
}

void wire_oven(const Bakery& bakery, const OvenParts& oven, SwipeOvenPan& pan, SwipeOvenDoor& door,
               SwipeOvenButton& button) {
    pan.cameraGO = door.cameraGO = bakery.rig.mover;
    pan.bakingTray = add_sliding_rack(bakery, pan);
    pan._cakeOvenDoor = door;

    oven.door.add<BoxCollider>(oven.door_size, kUp * oven.door_size.y / 2.f);
    door._cakeBakingPan = pan;
    door._cakeOvenButton = button;
    door.tweenRotFan = oven.fan_spin;
    door.ovenLight = oven.lamp;
    oven.lamp.intensity = 4;
    oven.lamp.disable();

    wire_knob(button, oven.power);
    button.canIgniteOn = false;
    // The switch makes no sound of its own: the oven answers it with its light and its hum.
    button.ovenHint = hint_tap(bakery.ui.hints, oven.power.object).hidden();

    lean_lens_low(bakery, kOvenViewBefore, kOvenViewLean);
    add_baking_view(bakery, door);
    add_hints(bakery, oven, pan, door);
}
