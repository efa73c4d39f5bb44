/*
 * Builds the two sauce bottles and the lines they leave on the sausage. A bottle holds its line in
 * sauceToEnable, and showing that line starts a clip that reveals the dabs, runs the stream and
 * moves the bottle's model, all from the same time value. The curve in on_sausage places both the
 * dabs and the stream's landing point, which keeps them together.
 */
#include "content/art/attach.h"
#include "content/props/food/savouries.h"
#include "content/props/kitchen/packets.h"
#include "content/props/kitchen/stream.h"
#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "content/scenes/sandwich/steps.h"
#include "engine/animation/clip_player.h"

namespace {

using Bottle = susuage::Sausage_SauceBottle;

constexpr float kHeight = .56f;
constexpr float kFrameScale = .34f;
constexpr int kDabs = 16;
// The last .2 seconds of the squeeze lay no sauce: the bottle's model uses them to return to its
// middle.
constexpr float kLineTime = Bottle::kSqueezeTime - .2f;

// From the bun's foot: a wave over the sausage's back. Two lines of opposite `side` cross like a plait.
Vec3 on_sausage(float t, float side) {
    // x runs from -.4 to .4 while the angle swings four times around .25. Opposite sides meet
    // where the sine is zero, at each eighth of the way.
    const float x = (t - .5f) * .8f, round = .25f + side * .62f * std::sin(t * 4 * kTau);
    // The .01 between the radii lets one line pass over the other where they cross, instead of
    // both lying at the same height.
    const float radius = side > 0 ? .11f : .12f;
    return {x, .246f + radius * std::cos(round), x * x * .21f - .022f - radius * std::sin(round)};
}

// Laid dab by dab from when it is shown, while `look` sweeps along above it.
Object& add_sauce_line(Object& bun, Object& look, Tint color, float side) {
    Object& line = bun.add_child("Sauce").hide();
    Object& landing = line.add_child("Landing");
    Clip squeeze("Squeeze", Bottle::kSqueezeTime);
    const MaterialPtr material = make_material();
    for (int i = 0; i < kDabs; ++i) {
        const Path path = trace_path(4, [&](float t) { return on_sausage((i + t) / kDabs, side); });
        Object& dab = line.add_child("Dab").hide();
        dab.add<MeshRenderer>(share(Model(tube(path, .021f, 6, 0), glossy(color)).merged()), material);
        // Dab i appears when the stream is .6 of the way along it, so sauce does not show ahead of
        // the stream. Dab 0 comes at .0375 of kLineTime.
        squeeze.call(kLineTime * (i + .6f) / kDabs, [&dab] { dab.show(); });
    }
    PouringStream& stream = add_stream(look, kUp * kHeight / 2.f, {}, .012f, color);
    stream.target = landing;
    stream.splashes = false;
    squeeze.shown(stream.object(), {{0, true}, {kLineTime, false}});
    squeeze.value(
        [&, side](float time) {
            landing.set_local_position(on_sausage(std::min(1.f, time / kLineTime), side));
            // Eases the sweep in and out, so the model neither jumps to the line's end at the
            // start nor snaps back after it.
            const float following = ramp(0, .15f, time) * (1 - ramp(kLineTime, Bottle::kSqueezeTime, time));
            look.set_position(look.parent()->position() + Vec3(landing.local_position().x * following, 0, 0));
        },
        {{0, 0}, {Bottle::kSqueezeTime, Bottle::kSqueezeTime, Ease::Linear}});
    line.add<ClipPlayer>().add(std::move(squeeze)).plays_when_shown = true;
    return line;
}

Object& add_bottle(const Diner& diner, SandwichManager& manager, Object& bun, const Label& label, Tint color,
                   float side) {
    // Its origin is its middle, about which it tips.
    const Vec3 standing{-Bottle::kOverBun.x * kFrameScale + .1f, kHeight / 2, 0};
    // Set so that the x of kOverBun, once scaled, comes out at .1 from the origin of the bun's
    // parent.
    Object& frame = bun.parent()->add_child("BottleFrame", {.at = standing, .scale = Vec3(kFrameScale)});
    Object& object = frame.add_child(label.words).hide();
    Object& look = add_standing(object, "Model", {.scale = Vec3(1 / kFrameScale)},
                                squeeze_bottle(kHeight, label, color).transform(at(0, -kHeight / 2, 0)));
    auto& bottle = object.add<Bottle>();
    wire_tool(bottle, Vec3(.36f, kHeight, .3f) / kFrameScale, {}, manager, label.words + "Transfered");
    // Has to follow wire_tool, which has just stored the frame's origin as the resting place.
    // Moved any earlier, the bottle would take this far place as its rest.
    object.set_local_position({Bottle::kAwayX, 0, 0});
    bottle.sauceToEnable = add_sauce_line(bun, look, color, side);
    when_shown(object, [&sounds = diner.sounds] { sounds.PlayToolBeginSound(); });
    // The hand waits until the bottle has slid in beside the bun.
    hint_drag(diner.ui.hints, object, {bun, kUp * .5f}).shown_while([&bottle, &object] {
        return bottle.canMove && !is_tweening(object);
    });
    return object;
}

}  // namespace

void add_sauces(const Diner& diner, SandwichManager& manager, Object& bun) {
    // The sides 1 and -1 make the waves mirror each other. Mustard gets the wider radius and so
    // lies on top.
    manager.ketchupBottle = add_bottle(diner, manager, bun, {"Ketchup", Emblem::Tomato, 0xFF9F2E}, kKetchup, 1);
    manager.mustardBottle = add_bottle(diner, manager, bun, {"Mustard", Emblem::Star, 0xFF7F5C}, kMustard, -1);
}
