/*
 * Sets up a stand mixer: its head, its switch and the contents of the bowl that it works on.
 * add_mixing_pass goes first and leaves a spin and a shrinking tween switched off on those
 * contents; add_mixer then looks them up and hands them to the button along with the motor's spin.
 * Callbacks watch the head and the switch at each step and give a change of state its sound.
 */
#include "content/scenes/dough_kitchen/mixer_station.h"

#include "content/props/kitchen/mixer.h"

namespace {

constexpr float kMixerHeight = 2.9f;
constexpr Vec2 kSwipe{0, 100};

}  // namespace

MixingPass add_mixing_pass(Object& bowl) {
    Object& mixture = bowl.add_child("Mixture");
    add_spin(mixture, {0, -360, 0}, 1.1f).disable();
    // Being under the mixture, the ingredients turn with it while their own tween shrinks them to
    // .55 over 4.5 seconds.
    Object& items = mixture.add_child("Ingredients");
    auto& sinking = items.add<ScaleTween>();
    sinking.from = Vec3(1);
    sinking.to = Vec3(.55f);
    sinking.duration = 4.5f;
    sinking.disable();
    return {mixture, items};
}

void wire_switch(const DoughKitchen& kitchen, MachineSwitch& button, const PowerSwitch& power) {
    button.boxCollider = power.object.add<BoxCollider>(Vec3(1.05f, 1.05f, .4f));
    button.boxCollider->disable();
    button._matOfButton = power.material;
    button.texBtnOn = power.on;
    button.texBtnOff = power.off;
    // The hand waits until the camera has come to rest on the switch.
    button.blenderButtonHint = hint_tap(kitchen.ui.hints, power.object)
                                   .shown_while([&camera = kitchen.camera] { return !is_tweening(camera); })
                                   .hidden();
    // Compares with the step before, so the tap sounds once on starting and once on stopping,
    // whatever changed the flag.
    every_step(power.object, [&button, &sounds = kitchen.sounds, was_running = false]() mutable {
        if (was_running != button.isMachineRunning) sounds.PlayButtonTapSound();
        was_running = button.isMachineRunning;
    });
}

Mixer add_mixer(const DoughKitchen& kitchen, const std::string& name, Object& bowl, const MixingPass& pass,
                Object& dough, Tint color) {
    const MixerParts parts = add_stand_mixer(kitchen.root, {kRight * kMixerX}, {kMixerHeight, false, color});
    parts.head.name = name + "Head";
    parts.power.object.name = name + "Switch";
    // Both components are made before either is filled in, because each is given a reference to
    // the other.
    auto& head = parts.head.add<Bread_MixerMachine>();
    auto& button = parts.power.object.add<Bread_MixerButton>();

    head._blenderCollider = parts.head.add<BoxCollider>(parts.head_size);
    head.blenderAnchor = parts.hinge;
    head._blenderButton = button;
    head.bowlGO = bowl;
    // The seat is scaled by the mixer's height, so the bowl keeps to it if kMixerHeight changes.
    head.bowlInPos = {kMixerX, kMixerBowlSeat * kMixerHeight, 0};
    head.bowlOutPos = kBowlBesideMixer;
    head.hintToHookupMachine = hint_swipe(kitchen.ui.hints, {parts.head, {-.9f, -.3f, 0}}, kSwipe).hidden();
    head.hintToHookDownMachine = hint_swipe(kitchen.ui.hints, parts.head, -kSwipe).hidden();
    every_step(parts.head, [&head, &sounds = kitchen.sounds, was_up = false]() mutable {
        // Nothing sounds unless the head has moved since the last step. The flag starts as
        // lowered, so a mixer that begins with its head down is silent.
        if (was_up == head.isHookedUp) return;
        was_up = head.isHookedUp;
        was_up ? sounds.PlayToolBeginSound() : sounds.PlayToolEndSound();
    });

    wire_switch(kitchen, button, parts.power);
    button._blenderMachine = head;
    button._tweenRotOfMotor = parts.beater_spin;
    // These two lookups count on the tweens that add_mixing_pass put there; a pass made by other
    // means needs them too.
    button._tweenRotOfBowlMixture = pass.mixture.require<RotationTween>();
    button._scaleTweenOfBowlItems = pass.items.require<ScaleTween>();
    button.doughMadeGO = dough;
    return {parts.object, head};
}
