/*
 * Carries a poured ingredient from its drop on the bowl to its report. One routine fixes the
 * order: glide to the pouring pose, tip while the stream runs, straighten, return, then step
 * aside; the tools fill in the steps between. Movements run alongside the routine, so the wait
 * after a movement has to be long enough for it to finish.
 */
#include "games/burger/pour_tools.h"

#include "games/burger/carried_piece.h"
#include "games/common/moves.h"

using namespace Burger;

namespace {
constexpr float kAsideX = 1.7f;
constexpr float kCapTime = 0.5f;
constexpr float kYeastCapHeight = 0.011f;
constexpr Vec3 kWaterTipped{-28, -90, 0};
}  // namespace

Routine PourTool::CollidedE() {
    co_await seconds(0.1f);
    glide(object(), pour.place(), 0.5f);
    co_await seconds(0.5f);

    stream().object().show();
    turn(object(), {0, 0, pour.tilt}, 0.5f);
    pour.is_liquid ? sounds().PlayLiquidTransfer() : sounds().PlaySugarDropSound();
    pour_begins();
    co_await seconds(pour.time);

    pour_ends();
    pour.is_liquid ? sounds().StopLiquidTransferSound() : sounds().StopSugarDropSound();
    turn(object(), Vec3(0), 1);
    stream().stop();
    co_await seconds(1);
    upright_again();

    glide(object(), returningPos, 1);
    co_await seconds(1);
    co_await back_at_rest();
    glide(object(), {kAsideX, returningPos.y, returningPos.z}, 1);
    co_await seconds(1);
    report();
}

Routine PourTool::back_at_rest() { co_await seconds(0.7f); }

void CappedPourTool::pick_up() {
    PourTool::pick_up();
    hand_over(boxCap, moveableParent);
    const Tween keys{.time = kCapTime, .ease = Ease::Linear};
    move_to(boxCap, capMoveT->position(), keys);
    rotate_to(boxCap, capMoveT->angles(), keys);
}

void CappedPourTool::let_go() {
    PourTool::let_go();
    seat_cap();
}

// Serves both a release and the end of a pour. The cap needs 0.5 s, which fits within the 0.7 s
// rest in back_at_rest.
void CappedPourTool::seat_cap() {
    hand_over(boxCap, stationaryParent);
    glide_to_station(boxCap, capStaionT, kCapTime);
}

Routine CappedPourTool::back_at_rest() {
    seat_cap();
    co_await seconds(0.7f);
}

void Burger_WaterJug::pour_begins() {
    turn(jugWater, kWaterTipped, 2.5f);
    bowlWater->show();
}

// Takes the same second in which the jug itself straightens.
void Burger_WaterJug::pour_ends() { glide_and_turn(jugWater, kWaterAtRest.at, kWaterAtRest.angles, 1); }

// The cap keeps the off place's x and z while its height changes, and is seated after that. The
// yeast therefore rests for 1.2 s, not 0.7 s.
Routine Burger_Yeast::back_at_rest() {
    const Vec3 off = capMoveT->local_position();
    glide(boxCap, {off.x, kYeastCapHeight, off.z}, kCapTime);
    co_await seconds(kCapTime);
    co_await CappedPourTool::back_at_rest();
}
