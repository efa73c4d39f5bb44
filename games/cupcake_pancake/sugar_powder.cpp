/*
 * Tilts the sugar box, grows the pile a little at a time and clears the box away when the pouring
 * is over. These are the steps that PowderShaker leaves open, and finish passes the game on
 * through hand_on.
 */
#include "games/cupcake_pancake/sugar_powder.h"

namespace {

constexpr Vec3 kPileGrowth{0.0005f, 0.001f, 0.0005f};
constexpr Vec3 kOutOfTheWay{8.77f, 1.83f, 8.97f};

}  // namespace

void SugarPowder::tip(bool pouring) {
    turn(object(), pouring ? kTipped : kUpright, 0.4f, pouring ? Ease::OutQuad : Ease::InQuad);
    pouring ? soundController().PlaySugarDropSound() : soundController().StopSugarDropSound();
}

void SugarPowder::grow_heap() { sugarPowderBowl->set_local_scale(sugarPowderBowl->local_scale() + kPileGrowth); }

Routine SugarPowder::finish() {
    soundController().StopSugarDropSound();
    turn(object(), kUpright, 0.4f, Ease::InOutCirc);
    // Slightly longer than the 0.4 second turn, so the box is upright before it slides off.
    co_await seconds(0.5f);
    glide(object(), kOutOfTheWay, 0.6f, Ease::InOutCirc);
    // Called as the box sets off, so the next step does not wait the 0.6 seconds that the box
    // takes to leave.
    hand_on();
    co_await seconds(0.6f);
    object().hide();
}
