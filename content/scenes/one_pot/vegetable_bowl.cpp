/*
 * Builds a bowl of 23 vegetable pieces and the clip that tips them into the pan. The bowl turns on
 * a hinge, while the clip places each piece anew in world space, between its spot in the bowl and
 * its spot in the pan. During the cooking a step handler moves and tints the same pieces. Both
 * know a piece by its index among the children, so that order must not change.
 */
#include "content/scenes/one_pot/vegetable_bowl.h"

#include "content/art/attach.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "content/scenes/diner/stations.h"
#include "content/scenes/one_pot/bake.h"
#include "content/sound/effects.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "games/sausage/frying.h"

namespace {

using Bowl = susuage::Sausage_VegiesBowl;

constexpr int kPieces = 23;
constexpr float kRadius = .3f;
constexpr float kTilt = 70;
constexpr Vec3 kRaisedFoot{.58f, .68f, 0};
constexpr float kTiltTime = .8f, kFallTime = .4f, kBetweenPieces = .075f;

// The first pieces lie on top, and fall first.
Pose in_bowl(int i) { return {sunflower(i, kPieces, .18f, .27f - i * .005f), {-25, i * 67.f, 0}}; }
// Since 7 and 23 share no factor, each piece gets a slot of its own, in another order than in the
// bowl: piece 4 goes to slot 28 % 23 = 5.
Pose in_pan(int i) { return {sunflower(i * 7 % kPieces, kPieces, .31f, .03f + i % 3 * .014f), {-12, i * 40.f, 0}}; }
// Piece 0 leaves at .7 s, just before the tilt is complete. Piece 22 leaves at 2.35 s and lands at
// 2.75 s, so kPourTime must not be shorter than that.
float leaves_at(int i) { return kTiltTime - .1f + i * kBetweenPieces; }

void place_piece(Object& piece, int i, float time, const Object& bowl, const Object& pan) {
    const Pose from = in_bowl(i), to = in_pan(i);
    const float fall = std::clamp((time - leaves_at(i)) / kFallTime, 0.f, 1.f);
    // The height follows the square of the fall, as under gravity: at .5 a piece is halfway across
    // but a quarter of the way down. Until its turn fall is 0, which keeps it in the tilting bowl.
    piece.set_position(glm::mix(bowl.to_world(from.at), pan.to_world(to.at), Vec3(fall, fall * fall, fall)));
    piece.set_rotation(approach(bowl.rotation() * from_euler(from.angles), from_euler(to.angles), fall));
}

Animator& add_tipping(const Diner& diner, Bowl& bowl, Object& look, Object& pan) {
    Object& vegetables = bowl.vegiesParent;
    auto place_all = [&](float time) {
        int i = 0;
        for (const auto& piece : vegetables.children()) place_piece(*piece, i++, time, look, pan);
    };
    // The clip starts disabled, so the pieces, made without a pose, are laid in the bowl here.
    place_all(0);
    Clip tip("Tip", Bowl::kPourTime);
    tip.angles(bowl.bowlGO, {{0, Vec3(0)}, {kTiltTime, {0, 0, kTilt}}});
    tip.value(place_all, {{0, 0}, {Bowl::kPourTime, Bowl::kPourTime, Ease::Linear}});
    tip.call(0, [&sounds = diner.sounds] { sounds.PlayButtonTapSound(); });
    AudioSource& patter = diner.add_effect(effects::into_bowl);
    for (int i = 0; i < kPieces; i += 5) tip.call(leaves_at(i) + kFallTime, [&patter] { play_effect(patter); });
    Animator& tipping = bowl.object().add<Animator>().add(std::move(tip));
    tipping.disable();
    return tipping;
}

// They hop in the hot oil, and their colours deepen.
void sizzle(Object& vegetables, Object& cooking) {
    every_step(cooking, [&vegetables, time = 0.f]() mutable {
        time += frame_time();
        const Tint tint = Tint().towards(0xFFDDAA, ramp(0, 5, time));
        int i = 0;
        for (const auto& piece : vegetables.children()) {
            const float hop = std::max(0.f, std::sin(time * 9 + i * 2.4f));
            // These places are measured from the pan, so they fit once the vegetables have the pan
            // as their parent.
            piece->set_position(vegetables.parent()->to_world(in_pan(i++).at + kUp * hop * .02f));
            // The cast is unchecked: a piece may carry no component but a MeshRenderer.
            for (const auto& part : piece->components()) static_cast<MeshRenderer&>(*part).tint = tint;
        }
    });
}

}  // namespace

Object& add_vegetable_bowl(const Diner& diner, Object& holder, Object& pan, Object& cooking) {
    Object& object = holder.add_child("VegetableBowl", {kBesideStove + kOffToTheRight}).hide();
    object.add<BoxCollider>(Vec3(.65f, .4f, .6f), kUp * .2f);
    auto& bowl = object.add<Bowl>();
    bowl.initialPos = kBesideStove;
    bowl.moveAwayPos = object.local_position();
    const Vec3 pivot = pouring_pivot(kBesideStove, kRaisedFoot, kTilt) - kBesideStove;
    // The model is set back by as much as the hinge is set out, so the upright bowl stands at the
    // object's own place yet swings about the hinge.
    bowl.bowlGO = object.add_child("Hinge", {pivot});
    Object& look = add_standing(bowl.bowlGO, "Model", {-pivot}, small_bowl(kRadius, 0xB896FF));

    bowl.vegiesParent = object.add_child("Vegetables");
    const std::vector<Model> kinds = vegetable_pieces();
    const std::vector<SharedModel> pieces(kinds.begin(), kinds.end());
    for (int i = 0; i < kPieces; ++i)
        add_model(bowl.vegiesParent, "Piece", {}, pieces[(i + i / 5 * 2) % pieces.size()]);
    bowl._anim = add_tipping(diner, bowl, look, pan);
    sizzle(bowl.vegiesParent, cooking);

    bowl.fryingPan = pan;
    bowl._manager = holder;
    bowl.methodToCall = "VegiesTransfered";
    hint_tap(diner.ui.hints, {object, kUp * .2f * diner.unit}).shown_while([&] {
        return bowl.canIntract && !is_tweening(object);
    });
    return object;
}
