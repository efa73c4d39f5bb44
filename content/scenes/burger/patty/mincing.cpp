#include "content/props/kitchen/blender.h"
#include "content/props/kitchen/vessels.h"
#include "content/scenes/burger/patty/patty.h"
#include "games/burger/mincer.h"
#include "games/common/moves.h"

namespace Burger {

namespace {

constexpr float kHeight = .17f;
constexpr Vec3 kMincerPlace = on_counter(1, .945f);
constexpr Vec3 kCapPlace = on_counter(.845f, .915f);  // before the props against the wall
constexpr Vec3 kPlatePlace{1.17f, Burger_MincerButton::kPlateGone.y, kMincerPlace.z};
constexpr float kMeatWidth = .072f;

// On the widest screens it leans a little right, where the corner of the stove on its left would show a sliver.
StationView mincing_view() {
    return {on_counter(1.01f + .03f * ramp(.1f, 0, narrowness(20.f / 9)), .95f) + kUp * .1f, .43f, 20};
}
constexpr float kMeatMiddle = .02f;
constexpr float kOverBlades = .001f;  // the meat rests on the blades, this far over them

// Where the underside of the meat lies in the jar, and where it shrinks to as it is minced: just over the blades.
float meat_on_blades(const BlenderParts& mincer) { return mincer.blades_top + kOverBlades; }

// A chunk of beef is wide enough to hide the blades under it; a drumstick is not, so two lie side by side, a little
// towards the front, where the blades would show under the nearer one.
Model cut_for_mincing(Meat kind) {
    const Model cut = raw_cut(kind, kMeatWidth);
    if (kind != Meat::Chicken) return cut;
    const Vec3 beside = at().turn(115)(Vec3(.021f, 0, 0));  // square to the drumstick's length
    constexpr Vec3 kForward{0, 0, -.013f};
    return Model().add(cut, at(beside + kForward)).add(cut, at(kForward - beside));
}

// The component leaves the cap hanging askew in the air. It moves a stand-in, and the cap goes to the counter instead.
Burger_MincerTop& add_cap(const Stage& stage, const BlenderParts& mincer, const Object& bowl) {
    Object &seat = *mincer.lid.parent(), &lid = mincer.lid;
    Object& mover = seat.add_child("MincerCap");
    auto& cap = mover.add<Burger_MincerTop>();
    cap.canIntract = true;
    cap.boxCollider = mover.add<BoxCollider>(Vec3(.085f, .075f, .085f));

    const Vec3 detour = kCapPlace - seat.position() - cap.kSetAside.at;
    every_step(mover, [&, detour] {
        const float off = mover.local_angles().z / cap.kSetAside.angles.z;
        lid.set_local_position(mover.local_position() + detour * Vec3(std::sqrt(off), off * off * off, off));
        cap.boxCollider->set_center(mover.to_local(lid.position() + kUp * .035f));
    });

    // The cap's first hint waits until the mincer has slid into place and the camera has come to rest on it, and its
    // second until the bowl for the mince has come in from the right.
    const Vec3 on_top = seat.position() + kUp * .03f, aside = kCapPlace + kUp * .03f;
    cap.capRemoveHint = hint_drag(stage.ui.hints, {lid, kUp * .03f}, aside)
                            .shown_while([&body = mincer.object, &camera = stage.camera, &bowl] {
                                return !is_tweening(body) && !is_tweening(camera) && !is_tweening(bowl);
                            })
                            .hidden();
    cap.capPlaceHint = hint_drag(stage.ui.hints, {lid, kUp * .03f}, on_top).hidden();
    return cap;
}

Burger_MeatPeice& add_meat(const Stage& stage, Burger_PattyManager& manager, const BlenderParts& mincer) {
    Object& dish = stage.root.add_child("MeatPlate", {kPlatePlace}).hide();
    add_standing(dish, "Model", {kUp * (kCounter - kPlatePlace.y)}, plate(.066f, 0xD6F2FF));
    manager.plate = slides_in(dish, kOffRight);

    Object& object = dish.add_child("RawMeat", {kUp * (kMeatMiddle + .005f)});
    auto& meat = object.add<Burger_MeatPeice>();
    meat.returningPos = object.local_position();
    meat._manager = manager;
    BoxCollider& grip = add_grip(object, {.08f, .065f, .08f});
    Object& look = object.add_child("Look");
    // Each cut's lowest point lies kMeatMiddle under the middle, on the plate and on the mincer's blades.
    const auto add_cut = [&look](std::string name, Meat kind) -> Object& {
        const Model cut = cut_for_mincing(kind);
        return add_model(look, std::move(name), {-kUp * (kMeatMiddle + cut.extent().low.y)}, cut);
    };
    meat.beef = add_cut("BeefCut", Meat::Beef);
    meat.chicken = add_cut("ChickenCut", Meat::Chicken);
    meat.bowlMeatParent =
        mincer.jar.add_child("MeatSeat", {kUp * (kMeatMiddle + meat_on_blades(mincer))}).add_child("MeatHolder");

    // Its way into the jar is a straight line through the glass, so its look goes over the rim.
    every_step(object, [&object, &look, &meat, &grip] {
        const Vec3 from_mincer = object.position() - kMincerPlace;
        const bool on_its_way = meat.canTransfer && grip.is_enabled();
        const float least = on_its_way ? .165f * (1 - ramp(.1f, .16f, from_mincer.x)) : 0;
        look.set_local_position(kUp * std::max(0.f, least - from_mincer.y));
        if (meat.isCollided && std::abs(object.local_position().x + .006f) < 1e-4f) grip.disable();
    });

    Object& zone = mincer.object.add_child("IntoMincer", {kUp * .12f});
    zone.tag = "MincerBowl";
    make_drop_zone(zone, {.11f, .6f, .3f});
    hint_drag(stage.ui.hints, object, zone).shown_while([&meat] { return meat.canTransfer && !meat.isCollided; });
    return meat;
}

// The mince lands on the holder's origin all at once, so the holder waits where the mince falls and then settles.
Object& add_receiving_bowl(const Stage& stage, Burger_PattyManager& manager) {
    constexpr Vec3 kPlace = Burger_MincerButton::kBowlPlace;
    Object& bowl = stage.root.add_child("MinceBowl", {kPlace + kOffRight}).hide();
    add_standing(bowl, "Model", {kUp * (kCounter - kPlace.y)}, mixing_bowl(kMinceBowlRadius, kMinceBowlColor));
    bowl.tag = "Bowl";
    make_drop_zone(bowl, {.11f, .6f, .3f});
    manager.mincedBowl = bowl;

    Object& holder = bowl.add_child("Holder", {{-.0175f, .057f, .005f}});
    when(
        holder, [&holder] { return !holder.children().empty(); },
        [&holder] { glide(holder, kUp * .012f, .3f, Ease::OutQuad); });
    return holder;
}

// The component tips the jar away from the viewer; its frame turns that towards the bowl on the right.
Burger_MincerBowl& add_jar(const Stage& stage, Burger_PattyManager& manager, const BlenderParts& mincer) {
    Object& mover = mincer.jar.parent()->add_child("JarFrame", {.angles = {0, 90, 0}}).add_child("MincerJar");
    mincer.jar.set_local_angles({0, 180, 0}).set_parent(mover);
    add_grip(mover, {.13f, mincer.jar_height, .13f}, kUp * mincer.jar_height / 2.f);

    auto& jar = mover.add<Burger_MincerBowl>();
    jar.mincerBowlMincedMeatParent = mover.add_child("MinceHolder", {kUp * .006f});
    jar.bowlMeatParent = add_receiving_bowl(stage, manager);
    // Like the cap's, it waits for the bowl to come to rest.
    hint_drag(stage.ui.hints, {mover, kUp * .035f}, {manager.mincedBowl, kUp * .05f})
        .shown_while(
            [&jar, &bowl = *manager.mincedBowl] { return jar.canTransfer && !jar.isCollided && !is_tweening(bowl); });
    return jar;
}

Burger_MincerButton& add_button(const Stage& stage, Burger_PattyManager& manager, const BlenderParts& mincer) {
    auto& button = mincer.power.object.add<Burger_MincerButton>();
    wire_switch(button, mincer.power, "MincerSwitch", Click::Silent);
    button.hintGO = hint_tap(stage.ui.hints, mincer.power.object).hidden();
    button._tweenRotOfBlades = mincer.blade_spin;
    mincer.blade_spin.duration = .45f;

    Object& blades = mincer.blade_spin.object();
    button.mincerTopMeatParent = blades.add_child("Shrinking", {kUp * meat_on_blades(mincer)});
    button.mincedMeat = blades.add_child("Mince", {.at = kUp * .006f, .scale = Vec3(0)});
    add_minced(button.mincedMeat, manager, [](Meat meat) { return mince_heap(meat, .052f); });
    button.plate = manager.plate;
    button.bowl = manager.mincedBowl;
    return button;
}

}  // namespace

void add_mincing(const Stage& stage, Burger_PattyManager& manager) {
    const BlenderParts mincer = add_mincer(stage.root, {kMincerPlace}, kHeight);
    Burger_MincerBowl& jar = add_jar(stage, manager, mincer);
    Burger_MincerTop& cap = add_cap(stage, mincer, manager.mincedBowl);
    Burger_MeatPeice& meat = add_meat(stage, manager, mincer);
    Burger_MincerButton& button = add_button(stage, manager, mincer);

    cap._manager = manager;
    cap._meatPiece = meat;
    cap._mincerBowl = jar;
    cap._mincerButton = button;
    meat._mincerTop = jar._mincerTop = button._mincerTop = cap;
    button.meatParent = meat.bowlMeatParent;
    button.bowlMeatParent = jar.mincerBowlMincedMeatParent;

    manager.mincer = slides_in(mincer.object.hide(), kOffLeft);
    when_shown(mincer.object, [&camera = stage.camera, &view = stage.station(mincing_view())] {
        glide_to_station(camera, view, .8f, Ease::InOutSine);
    });
}

}  // namespace Burger
