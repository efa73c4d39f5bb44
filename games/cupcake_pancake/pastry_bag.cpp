/*
 * Pipes batter into the cups one after another while the player holds the bag down. GetControl
 * plays the bag's clip and moves on to choosing cups, while GetControlByPastryBag brings the bag
 * to the first cup and allows filling. Each press starts CreamFilledE, which raises the bag and
 * grows the batter until the cup is full, then hands over to NextCupE. The index of the cup being
 * filled is count, and isAnimating shuts out presses while the bag moves on.
 */
#include "games/cupcake_pancake/pastry_bag.h"

void CupCake_PastryBag::messages(Messages& m) {
    m.add("GetControl", &CupCake_PastryBag::GetControl);
    m.add("GetControlByPastryBag", &CupCake_PastryBag::GetControlByPastryBag);
}

void CupCake_PastryBag::GetControl() {
    _animation->play();
    start(SwitchToCupSelectionE());
}

Routine CupCake_PastryBag::SwitchToCupSelectionE() {
    co_await seconds(2);
    _cupCakeManager->CupCakeSelection();
}

// The index runs from 0 to 3; at() throws on anything else.
Vec3 CupCake_PastryBag::in_cup(int index) const {
    return std::array{cupPos1, cupPos2, cupPos3, cupPos4}.at(index)->local_position();
}

// Up from one cup, over, and down into the other.
Routine CupCake_PastryBag::travel(int from, int to) {
    const float height = cupTop->local_position().y;
    glide(object(), {in_cup(from).x, height, in_cup(from).z}, 0.4f);
    co_await seconds(0.4f);
    glide(object(), {in_cup(to).x, height, in_cup(to).z}, 1);
    co_await seconds(1);
    glide(object(), in_cup(to), 0.4f);
    co_await seconds(0.4f);
}

Routine CupCake_PastryBag::GetControlByPastryBagE() {
    // Going from cup 0 to itself brings the bag above the first cup, holds it there for a second
    // and lowers it, 1.8 seconds in all, before filling is allowed.
    co_await travel(0, 0);
    canFill = true;
}

void CupCake_PastryBag::on_press() {
    if (!canFill || isDone || isAnimating) return;
    isDown = true;
    start(CreamFilledE());
    soundController().PlayPastryFillToCupSound();
}

void CupCake_PastryBag::on_release() {
    isDown = false;
    soundController().StopPastryFillToCupSound();
}

Routine CupCake_PastryBag::CreamFilledE() {
    while (isDown) {
        object().set_local_position(object().local_position() + kUp * kRise);
        co_await seconds(0.001f);
        // Another press's routine may have filled the cup during this tick.
        if (isAnimating) co_return;
        // Looked up only after the check above, since count moves on as soon as a cup is full and
        // equals kCups after the last one.
        Object& batter = cake.at(count);
        batter.set_local_scale(batter.local_scale() + kGrowth);
        // A bag at -0.020 rises by 0.005 to -0.015, which is past -0.016, so that step fills the
        // cup.
        if (object().local_position().y <= kFullHeight) continue;
        isDown = false;
        isAnimating = true;
        // Raised before NextCupE starts, which is why that routine finds the full cup at count -
        // 1.
        ++count;
        start(NextCupE());
    }
}

Routine CupCake_PastryBag::NextCupE() {
    // Sets the final size outright, so full cups match whatever the steps of growth added up to.
    cake.at(count - 1)->set_local_scale(kFullCup);
    if (count < CupCake_Manager::kCups) {
        co_await travel(count - 1, count);
        isAnimating = false;
    } else {
        isDone = true;
        glide(object(), in_cup(count - 1) + kUp * 3.f, 2);
        co_await seconds(2);
        bakingTray->send("GetControl");
        co_await seconds(2);
        object().hide();
    }
    soundController().PlayDoneEffectSound();
    soundController().StopPastryFillToCupSound();
}
