/*
 * Dips the fry basket while it is held and browns the fries meanwhile. Press and release switch
 * canLerpColor on the portion, whose update does the browning and sends methodToCall at the end.
 * Presses are ignored until canMove is set.
 */
#include "games/sausage/fries.h"

#include "games/sausage/local_moves.h"

namespace susuage {

void Sausage_FriesPan::Reset() { glide_along(object(), Axis::Y, stationaryY, 0.06f); }

void Sausage_FriesPan::Done() {
    canMove = false;
    Reset();
}

void Sausage_FriesPan::on_press() {
    if (!canMove) return;
    _friesPortion->canLerpColor = true;
    glide_along(object(), Axis::Y, forcedY, 0.2f);
}

void Sausage_FriesPan::on_release() {
    if (!canMove) return;
    _friesPortion->canLerpColor = false;
    Reset();
}

Routine FriesPortion::CanIntractE() {
    co_await seconds(1);
    _friesPan->CanStartIntract();
    fries->show();
    glide(barGO, Vec3(0), 1);
}

void FriesPortion::FriesMade() {
    debug_log("FriesMade");
    manager->send(methodToCall);
}

void FriesPortion::on_update() {
    if (isDone || !canLerpColor) return;
    // Progress counts updates, not seconds: after about 98 held ones alpha passes 0.98 and snaps
    // to 1.
    alpha += 0.01f;
    if (alpha > 0.98f) {
        alpha = 1;
        isDone = true;
        FriesMade();
    }
    matCookedFries->color = {1, 1, 1, alpha};
    fillBar->fill_amount = alpha;
}

}  // namespace susuage
