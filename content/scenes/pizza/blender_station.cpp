/*
 * Builds the blender and its part in the sauce: the pot empties into the jar, the lid goes on, the
 * switch blends the stew, and the jar pours it over the dough. The pot, lid, switch and jar each
 * have a component that the manager holds, and this code gives them their models, sounds, hints
 * and clips. One "Stew" model under the jar serves throughout: the pour makes it grow, the blades
 * spin it, and the jar's emptying shrinks it. The pot and its component must already be in the
 * manager, as both are used here.
 */
#include "content/art/painter.h"
#include "content/props/food/fillings.h"
#include "content/props/food/vegetables.h"
#include "content/props/kitchen/blender.h"
#include "content/props/kitchen/stream.h"
#include "content/scenes/pizza/tools.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/blob_shadow.h"
#include "games/pizza/blender_jar.h"
#include "games/pizza/sauce_pot.h"

namespace {

using Manager = MANAGER_PizzaMaking;

constexpr float kBlenderHeight = 3.6f;
constexpr Vec3 kBesidePot{-15.15f, Manager::kBlendingPlace.y, Manager::kBlendingPlace.z};
constexpr Vec3 kPotLip{-1.17f, 1.14f, 0};
constexpr float kFull = .62f;  // of the jar

// The wall is taken as straight from floor to rim, so the radius at the fill line is a mix of the
// two. The factor .96 keeps the sauce just inside the glass.
Model jar_filling(const BlenderParts& blender, Tint color) {
    const float top = blender.jar_height * kFull,
                radius = glm::mix(blender.jar_floor_radius, blender.jar_rim_radius, kFull);
    Model m(lathe({{0, .1f}, {blender.jar_floor_radius * .96f, .1f}, {radius * .96f, top}}, 20, 0), glossy(color));
    return m.add(swirled_batter(radius * .96f, color), at(0, top, 0));
}

Model chunks(const BlenderParts& blender) {
    Model m;
    const Model pieces[] = {pepper_ring(.36f), onion_ring(.36f), tomato_slice(.4f)};
    // Three kinds against four heights give twelve pairs, so each kind appears once at each
    // height. The highest, .59, is still under the fill line at .62.
    for (int i = 0; i < 12; ++i) {
        const float up = .2f + i % 4 * .13f, radius = glm::mix(blender.jar_floor_radius, blender.jar_rim_radius, up);
        // At .92 of the wall's radius the pieces sit close to the surface of the sauce, not deep
        // inside it.
        m.add(pieces[i % 3],
              at(polar(i * 2.1f, radius * .92f, up * blender.jar_height)).upright(polar(i * 2.1f, 1, -.1f)));
    }
    return m.add(strewn(pieces[0], 3, .4f), at(0, blender.jar_height * kFull + .03f, 0));
}

// The lid's frame makes its moves reach from the rim to the counter, on the side away from the pot.
MixerCap& add_lid(const Pizzeria& pizzeria, const BlenderParts& blender) {
    // Chosen so that the drop from kOn to kAside, once scaled, equals the rim's height: with a rim
    // at 2 and a drop of .5, tall would be 4.
    const float rim = blender.lid.position().y - kPizzeriaTop, tall = rim / (MixerCap::kOn.y - MixerCap::kAside.y);
    const Vec3 scale{15, tall, tall};
    Object& frame = blender.object.add_child("LidFrame", {.angles = {0, 180, 0}, .scale = scale});
    // The half turn mirrors x, so this offset cancels kOn.x and puts the lid over the blender's
    // axis. In height, kOn comes out at the rim and kAside at the table.
    frame.set_local_position(Vec3(MixerCap::kOn.x * scale.x, rim - MixerCap::kOn.y * tall, 0));
    Object& object = frame.add_child("BlenderLid", {MixerCap::kOn});
    blender.lid.set_parent(object);
    // The inverse scale undoes the frame's stretching, so the lid keeps its true size. The
    // collider's size is divided for the same reason.
    blender.lid.set_pose({.scale = 1.f / scale});

    auto& lid = object.add<MixerCap>();
    auto& collider = object.add<BoxCollider>(Vec3(2, 1.5f, 2) / scale);
    // Once the cap is hidden, its collider must not go on catching the finger.
    when(
        object, [&lid] { return !lid.cap->is_shown(); }, [&collider] { collider.disable(); });
    sound_on_press(object, pizzeria.sounds._toolbeginSound);
    lid._manager = pizzeria.manager;
    lid.cap = blender.lid;
    lid.bottom = blender.base;
    lid.hint = hint_swipe(pizzeria.ui.hints, object, {-130, 20}).hidden();
    return lid;
}

// The pot empties into the jar and goes back to its place, where its lid expects it.
Animator& add_pot_pour(const Pizzeria& pizzeria, Object& jar, Object& stew) {
    // The pot needs a child named "PotContents", as the result of the search is used unchecked.
    Object &pot = pizzeria.manager.potForSauce, &contents = *pot.find_child("PotContents");
    // The stream hangs on the parent of the contents, because the contents themselves shrink to
    // nothing during the pour.
    PouringStream& stream = add_stream(*contents.parent(), kPotLip, {}, .13f, kTomatoSauce);
    stream.target = jar.add_child("Landing", {kUp * .2f});
    stream.splashes = false;

    const Pose& tipped = PotForSauce::kPouring;
    const Vec3 nearer = tipped.at + Vec3(-.35f, 0, -.2f);
    Clip pour("Pour", 4);
    // The clip begins at PotForSauce::kPouring, so a pot that is anywhere else when it starts
    // would jump there. At the end the pot first swings away from the jar and only then goes to
    // its place.
    pour.position(pot, {{0, tipped.at},
                        {.4f, nearer},
                        {2.8f, nearer},
                        {3.2f, tipped.at + Vec3(.9f, 0, 0)},
                        {3.7f, Manager::kPotByBlender}});
    pour.angles(pot, {{0, tipped.angles}, {2.7f, {0, 0, 88}}, {3.3f, Vec3(0)}});
    // The contents shrink towards the lip, so they seem to run out over it, and are gone when the
    // stream stops at 2.7 s.
    pour.position(contents, {{0, Vec3(0)}, {2.7f, kPotLip}}).scale(contents, {{0, Vec3(1)}, {2.7f, Vec3(0)}});
    pour.shown(stream.object(), {{0, true}, {2.7f, false}}).shown(stew, {{0, false}, {.2f, true}});
    // The stew starts at a tenth of its height and is full at 2.8 s, just after the stream has
    // stopped.
    pour.scale(stew, {{.2f, {.8f, .1f, .8f}}, {2.8f, Vec3(1)}});
    pour.call(0, [&sounds = pizzeria.sounds] { sounds.PlayMixtureTransferSound(); });
    pour.call(2.7f, [&sounds = pizzeria.sounds] { sounds.StopMixtureTransferSound(); });
    // The animator sits on an object of its own under the root, and stays off until it is enabled
    // through the manager.
    Animator& animator = pizzeria.root.add_child("PotPour").add<Animator>().add(std::move(pour));
    animator.disable();
    return animator;
}

MixerBtn& add_switch(const Pizzeria& pizzeria, const BlenderParts& blender, Object& stew, Object& lumps) {
    auto& button = blender.power.object.add<MixerBtn>();
    wire_switch(pizzeria, button, blender.power, "BlenderSwitch");
    button._manager = pizzeria.manager;
    button._tweenRot = blender.blade_spin;
    // The hand waits until the camera has come to rest on the blender.
    button.hintGO = hint_tap(pizzeria.ui.hints, blender.power.object)
                        .shown_while([&manager = pizzeria.manager] { return is_camera_still(manager); })
                        .hidden();
    every_step(stew, [&, &blades = blender.blade_spin] {
        // With the blades off the stew is left alone, so that the handler for the emptying jar can
        // set its pose.
        if (!blades.is_enabled()) return;
        stew.set_local_angles({0, stew.local_angles().y + frame_time() * 700, 0});
        // The height swings between 1.03 and 1.13 of normal, about 3.5 times a second.
        stew.set_local_scale({1, 1.08f + .05f * std::sin(time_since_scene_load() * 22), 1});
    });
    when(
        stew, [&blades = blender.blade_spin] { return blades.is_enabled(); },
        [&lumps] {
            // The lumps sink into the sauce as they shrink: from .92 to about .64 of the wall's
            // radius, and those on top from .62 to about .53 of the jar's height.
            resize(lumps, {.7f, .85f, .7f}, 4.5f, Ease::InQuad);
        });
    return button;
}

TexturePtr sauce_picture(Tint sauce, Tint swirl) {
    return paint(256, 256, [=](Painter& p) {
        p.background(sauce);
        for (int i = 0; i < 4; ++i)
            p.arc(128, 128, 22 + i * 28, i * 100, i * 100 + 290).stroke(with_alpha(swirl, .6f), 7);
        Dice dice(3);
        for (int i = 0; i < 70; ++i) p.oval(dice(0, 256), dice(0, 256), 3, 1.5f, dice(0, 180)).fill(0x5C9A36);
    });
}

Object& add_sauce_layer(Manager& manager, Object& on_pan) {
    manager.sauceNormal = sauce_picture(kTomatoSauce, 0xFF7050);
    manager.sauceBaked = sauce_picture(0xDE3A22, 0xB82A18);
    manager.matSauce = make_material({.texture = manager.sauceNormal, .gloss = .5f});
    Object& layer = on_pan.add_child("SauceOnDough", {kUp * kPizzaWidth * .037f}).hide();
    // The disc's radius is .425 of the pizza's width, against .5 for the pizza, which leaves a
    // bare rim of dough.
    layer.add<MeshRenderer>(share(disc(kPizzaWidth * .425f, 40)), manager.matSauce);
    // The sauce spreads outwards from the middle; its thickness stays at 1 throughout.
    when_shown(layer, [&layer] { scale_from(layer, {0, 1, 0}, {.time = 4, .delay = .2f, .ease = Ease::OutSine}); });
    return layer;
}

}  // namespace

void add_blender_station(const Pizzeria& pizzeria, Object& on_pan) {
    Manager& manager = pizzeria.manager;
    Object& object = pizzeria.root.add_child("MixerParent", {kBesidePot}).hide();
    // The object's origin is at the height of the blending place, so the model is shifted by the
    // difference to stand on the table.
    const BlenderParts blender = add_blender(object, {kUp * (kPizzeriaTop - kBesidePot.y)}, kBlenderHeight, 0x62C8F5);
    add_kinematic_body(object);
    add_drop_zone(object, 1.2f);
    manager._potForSauce->hintForTransfer =
        hint_drag(pizzeria.ui.hints, manager.potForSauce, {object, kUp * 1.6f}).hidden();

    Object& stew = add_model(blender.jar, "Stew", {}, jar_filling(blender, kTomatoSauce)).hide();
    Object& lumps = add_model(stew, "Lumps", {}, chunks(blender));
    MixerCap& lid = add_lid(pizzeria, blender);
    manager._mixerCap = lid;
    manager._mixerBtn = add_switch(pizzeria, blender, stew, lumps);
    manager._animOfPotAndMixer = add_pot_pour(pizzeria, blender.jar, stew);

    auto& jar = object.add<MixerParent>();
    manager._mixerParent = jar;
    manager.mixerParent = object;
    jar._manager = manager;
    jar.returningPos = Manager::kJarByPan;
    jar.doughSauce = add_sauce_layer(manager, on_pan);

    // The component scales an unseen object down to 0.6; the sauce that is seen sinks along the lower wall meanwhile.
    const Vec3 spout{-blender.jar_rim_radius * 1.3f, blender.jar_height, 0};
    // This object draws nothing: its x scale is the measure of how much sauce is left.
    Object& amount = blender.jar.add_child("BlendedSauce").hide();
    jar.sauce = lid.sauce = amount;
    // `blender` is local to this function, so the radius is copied into the handler, which
    // outlives the call.
    every_step(amount, [&, wall = blender.jar_floor_radius] {
        // At the final scale of .6 this gives (.6 - .55) / .45, about .11, so a little sauce stays
        // in the jar.
        const float left = ramp(.55f, 1, amount.local_scale().x),
                    tipped = ramp(0, 62, angle_between(0, object.local_angles().z));
        const float depth = left * glm::mix(1.f, .7f, tipped);
        lumps.hide();
        // The spout is on the -x side, which is the lower wall when the jar tips, so the sauce
        // gathers there as it dwindles.
        stew.set_local_angles({0, 0, 6 * (1 - depth)}).set_local_position({-wall * (1 - depth), 0, 0});
        // Tipped by 62 degrees, the sauce is stretched by .95 / .62, about 1.53, and so reaches
        // almost to the mouth of the jar. The square root makes it lose breadth more slowly than
        // depth.
        stew.set_local_scale({depth, glm::mix(1.f, .95f / kFull, tipped), std::sqrt(depth)});
    });
    PouringStream& stream = add_stream(blender.jar, spout, {}, .09f, kTomatoSauce);
    // The sauce layer must have been made by now, since the stream aims at it.
    stream.target = jar.doughSauce;
    stream.splashes = false;
    jar.sauceParticle = stream.object();

    // Off its base, the jar stands on the table and takes the finger.
    auto& collider = object.add<BoxCollider>(Vec3(1.7f, 2.1f, 1.5f), Vec3(.2f, .2f, 0));
    collider.as_trigger().disable();
    sound_on_press(object, pizzeria.sounds._toolbeginSound);
    // Hiding the base is the cue: the jar becomes draggable, is set down on the table with a
    // shadow of its own, and pops up from nothing.
    when(
        object, [&lid] { return !lid.bottom->is_shown(); },
        [&collider, &glass = blender.jar] {
            collider.enable();
            glass.set_position({glass.position().x, kPizzeriaTop, glass.position().z});
            glass.add<BlobShadow>(.9f).ground = kPizzeriaTop;
            scale_from(glass, Vec3(0), {.time = .4f, .ease = Ease::OutBack});
        });
    hint_drag(pizzeria.ui.hints, object, {manager.pizzaPan, kUp * .6f}).shown_while([&] {
        return jar.canTransferMixture && !jar.isCollided && !is_tweening(object);
    });
}
