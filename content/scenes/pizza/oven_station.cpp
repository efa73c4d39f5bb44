#include "content/props/food/savouries.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/oven.h"
#include "content/props/ui/bars.h"
#include "content/scenes/pizza/tools.h"
#include "engine/render/light.h"
#include "engine/tween/sequence.h"

namespace {

constexpr float kBakingSeconds = 6.3f;
constexpr float kUnderPan = PizzaPan::kInOven.y - .14f;
constexpr Vec3 kPanComesFrom{12, 1.2f, -.6f};  // from the oven's mouth, beyond the right edge of its view
constexpr Vec3 kRackSize{4.7f, .16f, 4.3f};
// At the mouth the pan's back still reaches into the oven, past the front of its side walls: it comes this far forward
// along the rack before it slides to the side.
constexpr float kClearOfTheWalls = .45f;

// Browns over the raw base from when it is shown, while any grated cheese melts.
Object& add_baked_look(MANAGER_PizzaMaking& manager, Object& on_pan) {
    Object& baked = on_pan.add_child("BakedPizza").hide();
    Object& crust = add_model(baked, "Crust", {}, pizza_base(kPizzaWidth, 0xFFF6E0));
    Object& cheese = add_model(baked, "MeltedCheese", {}, pizza_cheese(kPizzaWidth));
    when_shown(baked, [&] {
        cheese.set_active(manager.gratedCheese->is_shown());
        manager.doughUnbaked->hide();
    });

    const MaterialPtr material = crust.require<MeshRenderer>().materials.at(0);
    Clip bake("Bake", 5);
    bake.value([=](float done) { material->color = Tint(0xFFF2D8).towards(0xF5B060, done); }, {{0, 0}, {5, 1}});
    bake.scale(cheese, {{.5f, {0, 1, 0}}, {2.8f, Vec3(1)}});
    baked.add<ClipPlayer>().add(std::move(bake)).plays_when_shown = true;
    add_particles(baked, kUp * .3f, rising_steam(.8f));
    return baked;
}

// Slides out over the open door to meet the pan, carries it, and slides back in when it has left.
void add_rack(Object& root, PizzaPan& pan) {
    const Vec3 inside{PizzaPan::kInOven.x, kUnderPan - .04f, PizzaPan::kInOven.z};
    Object& rack = add_model(root, "OvenRack", {inside}, tray(kRackSize));
    const Object& look = *pan.object().find_child("Pan");
    every_step(rack, [&, inside] {
        const Vec3 dish = pan.object().position();
        const bool carrying = std::abs(dish.x - inside.x) < .01f;
        // Where the pan's look is over the rack's way, on its trips to the table and back, the rack is under it.
        const Vec3 seen = look.position();
        const bool under_the_pan = std::abs(seen.x - inside.x) < kRackSize.x / 2;
        float z = pan.canPushInTray ? PizzaPan::kAtOvenMouth.z : inside.z, pace = frame_time() * 8;
        if (carrying) {
            z = dish.z;
            pace = 1;
        } else if (under_the_pan) {
            z = std::clamp(seen.z, PizzaPan::kAtOvenMouth.z, inside.z);
            pace = frame_time() * 20;
        }
        rack.set_local_position(approach(rack.position(), {inside.x, inside.y, z}, pace));
    });
}

void add_timer(const Pizzeria& pizzeria, OvenDoor& door) {
    const FillBar timer = add_timer_dial(pizzeria.ui.canvas, "OvenTimer");
    timer.object.hide();
    when_shown(door.doughBakedOfBakingPan, [timer, &sounds = pizzeria.sounds] {
        timer.object.show();
        play_sequence(timer.fill)
            .value(timer.fill, timer.fill.fill_amount, 1, kBakingSeconds, Ease::Linear)
            .then([timer, &sounds] {
                timer.object.hide();
                sounds.PlayCakeBakeSound();
            });
    });
}

// Where the pan's look is, from the oven's mouth, when it has gone `away` of its trip to the table: forward on the
// rack, clear of the oven's walls, then along the rack to the side, lifted once it is past the rack's edge.
Vec3 beside_the_oven(float away) {
    constexpr float kForward = .1f;  // of the trip's first part, kept slow by the square
    const float slid = away * away, aside = std::max(0.f, slid - kForward) / (1 - kForward);
    const float off_the_rack = kRackSize.x / 2 / kPanComesFrom.x;
    const float lifted = std::max(0.f, aside - off_the_rack) / (1 - off_the_rack);
    const float forward = -kClearOfTheWalls * ramp(0, kForward, slid);
    return {kPanComesFrom.x * aside, kPanComesFrom.y * lifted, glm::mix(forward, kPanComesFrom.z, lifted)};
}

// The pan's trips between the table and the oven are straight lines that run right past the camera at the oven, where
// the pan would sweep across the picture, huge. Seen from there, it slides along the oven's front instead: slowly near
// the mouth, so that the baked pizza is seen whole as it comes out even where the sides of the picture are lost, and
// quickly out at the edge.
void slide_along_the_oven(PizzaPan& pan) {
    Object &object = pan.object(), &look = *object.find_child("Pan");
    const Vec3 rest = look.local_position();
    every_step(object, [&object, &look, rest] {
        look.set_local_position(rest);
        const Vec3 at = object.local_position();
        for (const Vec3 table : {PizzaPan::kToppingPlace, PizzaPan::kServed}) {
            const Vec3 trip = PizzaPan::kAtOvenMouth - table;
            const float done = glm::dot(at - table, trip) / glm::dot(trip, trip);
            if (done <= 0 || done >= 1 || glm::distance(at, table + trip * done) > .01f) continue;
            look.set_position(look.position() + PizzaPan::kAtOvenMouth - at + beside_the_oven(1 - done));
            return;
        }
    });
}

}  // namespace

void add_pizza_oven(const Pizzeria& pizzeria, Object& on_pan) {
    MANAGER_PizzaMaking& manager = pizzeria.manager;
    Object& hints = pizzeria.ui.hints;
    const OvenParts oven = add_oven(pizzeria.root, {{PizzaPan::kInOven.x, kPizzeriaFloor, 12}},
                                    {kPizzaOvenSize, kUnderPan - .05f - kPizzeriaFloor, 0x62C8F5});
    PizzaPan& pan = manager._pizzaPan;

    oven.door.name = "OvenDoor";
    oven.door.add<BoxCollider>(oven.door_size, kUp * oven.door_size.y / 2.f);
    auto& door = oven.door.add<OvenDoor>();
    manager._ovenDoor = door;
    door._manager = manager;
    door._BakingPan = pan;
    door.cameraGO = manager.anchorCamera;
    door.tweenRotFan = oven.fan_spin;
    door.ovenLight = oven.lamp;
    oven.lamp.intensity = 4;
    oven.lamp.disable();
    door.doughBakedOfBakingPan = add_baked_look(manager, on_pan);
    Object& handle = oven.door.add_child("Handle", {kUp * oven.door_size.y * .7f});
    door.hintDown = hint_swipe(hints, handle, {0, -120}).hidden();
    door.hintUp = hint_tap(hints, handle).hidden();

    auto& button = oven.power.object.add<OvenButton>();
    wire_switch(pizzeria, button, oven.power, "OvenSwitch");
    door._OvenButton = button;
    button._OvenDoor = door;
    // The camera is still backing away when the bake ends.
    button.hintGO =
        hint_tap(hints, oven.power.object).shown_while([&manager] { return is_camera_still(manager); }).hidden();

    pan._ovenDoor = door;
    pan.hintUp = hint_tap(hints, pan.object()).hidden();
    pan.hintDown = hint_tap(hints, pan.object()).hidden();
    sound_on_press(pan.object(), pizzeria.sounds._toolbeginSound);
    add_rack(pizzeria.root, pan);
    slide_along_the_oven(pan);
    add_timer(pizzeria, door);
}
