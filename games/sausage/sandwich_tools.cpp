/*
 * Moves the butter, sausages and sauces from the player's finger to their targets. The shared base
 * handles dragging, gliding home after a miss and locking after a hit; place_on then gives each
 * tool its own ending. Each ending sends the manager a report, at once for the sausages and after
 * an animation or a squeeze for the bowl and bottles. The manager's next step hangs on that
 * report.
 */
#include "games/sausage/sandwich_tools.h"

#include "games/common/moves.h"
#include "games/sausage/local_moves.h"
#include "games/sausage/sounds.h"

namespace susuage {
namespace {

constexpr float kSnapTime = 0.2f;
constexpr float kHighestWorldY = 11;
constexpr float kBowlAwayZ = 8;

}  // namespace

void SandwichTool::pick_up() {
    DragToDrop::pick_up();
    sounds().PlayButtonTapSound();
}

// The base moves the tool first, then its world height is capped. At y = 12.5 it is put back to
// 11, with x and z still following the finger.
void SandwichTool::follow() {
    DragToDrop::follow();
    const Vec3 at = object().position();
    if (at.y > kHighestWorldY) object().set_position({at.x, kHighestWorldY, at.z});
}

void SandwichTool::let_go() { glide(object(), returningPos, kSnapTime); }

// The tool is locked before place_on runs, so one drop can't be taken twice. A tool that is to be
// used again must undo both, as PanToPlate does.
void SandwichTool::drop_on(Object& target) {
    _boxCollider->disable();
    canMove = false;
    sounds().PlayToolEndSound();
    place_on(target);
}

void Sausage_ButterBowl::messages(Messages& m) {
    m.add("PlayAnimE", &Sausage_ButterBowl::PlayAnimE);
    m.add("ButterTransfered", &Sausage_ButterBowl::ButterTransfered);
    m.add("MoveBackE", &Sausage_ButterBowl::MoveBackE);
}

// The animation starts only when the bowl has arrived, so the pause has to match the glide.
Routine Sausage_ButterBowl::PlayAnimE() {
    glide(object(), kOverPan, 0.5f);
    co_await seconds(0.5f);
    _anim->enable();
}

void Sausage_ButterBowl::ButterTransfered() {
    _anim->disable();
    debug_log("ButterTransferedToPan");
    // The butter must change parents before the bowl leaves, or it would travel back with it.
    butterParent->set_parent(fryingPan);
    start("MoveBackE");
}

// Adds up to three seconds, and the report comes only at the end, with the bowl already aside.
// Hiding is the very last step.
Routine Sausage_ButterBowl::MoveBackE() {
    co_await seconds(0.5f);
    turn(object(), Vec3(0), 0.5f);
    co_await seconds(0.5f);
    sounds().PlayDoneEffectSound();
    co_await seconds(1);
    glide(object(), returningPos, 0.5f);
    co_await seconds(0.5f);
    glide_along(object(), Axis::Z, kBowlAwayZ, 0.5f);
    co_await seconds(0.5f);
    _manager->send(methodToCall);
    object().hide();
}

// Undoes the lock from drop_on and forgets the old collision, so that the plate can count as a new
// one. Setting fried swaps the target, the landing place, the home and the report.
void Sausage_SausageToPan::PanToPlate() {
    _boxCollider->enable();
    canMove = fried = true;
    isCollided = false;
}

// The report goes out as the glide starts, 0.2 seconds before the sausage lies in place.
void Sausage_SausageToPan::place_on(Object&) {
    glide(object(), fried ? returningPos : frypanPos, kSnapTime);
    _manager->send(fried ? methodToCall2 : methodToCall);
}

// The reverse of place_on: a raw sausage returns to its plate, a fried one to the pan.
void Sausage_SausageToPan::let_go() { glide(object(), fried ? frypanPos : returningPos, kSnapTime); }

void Sausage_SausageToBun::place_on(Object& bun) {
    // Comes before the glide because posOnBun is measured under the bun.
    object().set_parent(bun);
    glide(object(), posOnBun, kSnapTime);
    _manager->send(methodToCall);
}

void Sausage_SauceBottle::pick_up() {
    turn(object(), kTilt, kSnapTime);
    SandwichTool::pick_up();
}

void Sausage_SauceBottle::let_go() { glide_and_turn(object(), returningPos, Vec3(0), kSnapTime); }

void Sausage_SauceBottle::place_on(Object&) {
    // It may have met the bun while righting itself after a release, and must not squeeze upright.
    glide_and_turn(object(), kOverBun, kTilt, kSnapTime);
    start(MoveBackE());
}

// The sauce appears once the bottle is over the bun, after 0.2 seconds. With two more for the
// squeeze, 0.2 for the way back and one for sliding aside, the report comes after 3.4.
Routine Sausage_SauceBottle::MoveBackE() {
    sounds().PlaySauceSound();
    co_await seconds(kSnapTime);
    sauceToEnable->show();
    co_await seconds(kSqueezeTime);
    // Not a release by the player: it is used here to bring the bottle home upright.
    let_go();
    co_await seconds(kSnapTime);
    glide_along(object(), Axis::X, kAwayX, 0.5f);
    co_await seconds(1);
    _manager->send(methodToCall);
    co_await seconds(0.2f);
    object().hide();
}

}  // namespace susuage
