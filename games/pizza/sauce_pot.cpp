/*
 * Runs the sauce pot's two lid removals and its pour, and the dish that tips vegetables into it.
 * Three flags decide what a drag of the pot does: the first two are used up by the drag that lifts
 * the lid, and the third allows dragging to the blender. The pot reports to the manager by
 * message.
 */
#include "games/pizza/sauce_pot.h"

#include "games/common/moves.h"
#include "games/pizza/lid_moves.h"

namespace {

constexpr Vec3 kLidUpRight{0.1444f, 0.0398f, 0};
// Multiplying by this flips x only: kLidAside {0.1444, -0.0398, 0} becomes {-0.1444, -0.0398, 0}.
constexpr Vec3 kToTheLeft{-1, 1, 1};
constexpr Vec3 kPotByJarRim{-13.178f, -0.96f, 12.47f};
constexpr Vec3 kPiecesAtEdge{-0.563f, 0.607f, 0};
constexpr Vec3 kPiecesInPot{-1.81f, 0.25f, 0};

}  // namespace

Routine PotForSauce::StartE() {
    co_await seconds(1.5f);
    // A quick finger may have the lid off already.
    if (isFirstTimeClick) potCapHint->show();
}

void PotForSauce::follow() {
    // The exchange clears the flag as it is read, so the lid move starts once.
    if (std::exchange(isFirstTimeClick, false)) {
        move_lid(potCap, kLidUpRight * kToTheLeft, kLidAside * kToTheLeft);
        potCapHint->hide();
        _ingredients->canOperate = true;
    } else if (std::exchange(isSecondTimeClick, false)) {
        move_lid(potCap, kLidUpRight, kLidAside);
        hint2->hide();
        start(CapRemoveAgainE());
    } else {
        DragToPour::follow();
    }
}

void PotForSauce::let_go() {
    // A release after a mere lid drag stops here and does not reach the base class.
    if (canTransferMixture) DragToPour::let_go();
}

void PotForSauce::CapMoveBackAfterIngredientsDone() {
    potCap->set_parent(pot);
    move_lid(potCap, kLidUpRight * kToTheLeft, kLidOn);
}

void PotForSauce::CapMoveBack() {
    potCap->set_parent(pot);
    move_lid(potCap, kLidUpRight, kLidOn);
}

void PotForSauce::CanOpenCapAgain() {
    hint2->show();
    isSecondTimeClick = true;
}

void PotForSauce::CanTransferMixture() {
    hintForTransfer->show();
    canTransferMixture = true;
}

Routine PotForSauce::CapRemoveAgainE() {
    co_await seconds(1.2f);
    potCap->set_parent(potCapParent);
    _manager->object().send("MixerCapToOpenE");
}

Routine PotForSauce::CollidedE() {
    hintForTransfer->hide();
    co_await seconds(0.1f);
    glide(object(), kPotByJarRim, 0.5f);
    co_await seconds(0.5f);
    // The pot is at the rim by now; it moves 0.318 further in x while tilting, and the message
    // goes out as the tilt begins.
    glide_and_turn(object(), kPouring.at, kPouring.angles, 0.5f);
    _manager->object().send("PlayMixerAnimationE");
}

Routine SauceIngredient::CollidedE() {
    co_await seconds(0.1f);
    glide(object(), kOverPot, 0.5f);
    co_await seconds(0.5f);
    turn(object(), {0, 0, 65}, 0.5f);
    // Shorter than the 0.5 s tilt, so the pieces start sliding while the dish is still tipping.
    co_await seconds(0.3f);
    glide(itemsToDrop, kPiecesAtEdge, 0.5f);
    turn(itemsToDrop, {0, 0, -67}, 1);
    co_await seconds(0.5f);
    glide(itemsToDrop, kPiecesInPot, 0.5f);
    co_await seconds(0.8f);
    // Both sets swap in one step, 0.3 s after the slide ends, so the vegetables never vanish.
    bowlItems->show();
    itemsToDrop->hide();
    co_await seconds(0.2f);
    turn(object(), Vec3(0), 0.5f);
    co_await seconds(0.5f);
    settle(0.4f);
}
