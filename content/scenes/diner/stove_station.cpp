#include "content/art/attach.h"
#include "content/props/effects.h"
#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/wiring.h"
#include "content/scenes/diner/stations.h"

Object& add_stove_station(const Diner& diner, susuage::SausageManager& manager, Tint stove_color, Tint pan_color) {
    // It looks low enough that the hand on the knob stays clear of a banner of two lines. On a screen wider than 16:9
    // it leans toward the board, so that the fryer's potato bag stays out of the picture.
    Object& station =
        diner.add_station("StoveView", {kStovePlace + Vec3(.38f - .2f * wideness(), .21f, -.03f), 1.95f, 31});
    manager.cam_sausageFrypanPos = station;

    const StoveParts stove = add_stove(diner.stage, {kStovePlace}, 1, stove_color);
    Object& pan = stove.object.add_child("Pan", {kInPan});
    // The handle points away from the tools, which all come from the right.
    add_model(pan, "Model", {kUp * kStoveHeight - kInPan, {0, -150, 0}}, frying_pan(kPanRadius, pan_color));

    Object& cooking = pan.add_child("Cooking").hide();
    add_particles(cooking, kUp * .1f, rising_steam(.3f * diner.unit));
    add_particles(cooking, kUp * .04f, sizzling_fat(kPanRadius * diner.unit));
    // This stove shows its heat by steam and sizzle alone, never a flame; the knob clicks as they come and go.
    every_step(pan, [&cooking, was_cooking = false, &sounds = diner.sounds]() mutable {
        if (was_cooking == cooking.is_shown()) return;
        was_cooking = cooking.is_shown();
        sounds.PlayButtonTapSound();
    });

    stove.knob.object.name = "StoveKnob";
    auto& knob = stove.knob.object.add<susuage::Sausage_StoveBtn>();
    wire_knob(knob, stove.knob);
    knob._manager = manager.object();
    knob.potSteamParticle = cooking;
    manager._Sausage_StoveBtn = knob;
    // On the knob's upper half, so that the hand stays above the banner too.
    const Vec3 upper_half = kUp * stove.knob.radius * .45f * diner.unit;
    hint_tap(diner.ui.hints, {knob.object(), upper_half}).shown_while([&knob, in_view = diner.looks_from(station)] {
        return (knob.canIgniteOn || knob.canIgniteOff) && in_view();
    });
    return pan;
}
