/*
 * Plays the mincer as a relay that keeps returning to the cap. The first three cap moves open the
 * meat, the button and the bowl in turn, and each of these hands the turn back through
 * CanCapPlaced or CanCapRemoved, which allow the cap one more move. The fourth move puts the cap
 * on for the last time and starts the manager's MeatMincedE.
 */
#include "games/burger/mincer.h"

#include "games/common/moves.h"

namespace {
constexpr Vec3 kCapLifted{0, 0.0902f, 0};
constexpr Vec3 kMeatOverMincer{-0.006f, 0.0852f, 0}, kMeatInMincer{-0.006f, 0, 0};
constexpr Pose kBowlTipped{{-0.0314f, 0.0916f, 0.0399f}, {90, 0, 0}};
constexpr Pose kMinceAtLip{{-0.0249f, 0.0854f, 0.022f}, {-58, 0, 0}};
constexpr Pose kMinceFallen{{-0.0073f, 0.0925f, 0.074f}, {-90, 0, 0}};
constexpr float kMoveTime = 0.7f;
constexpr float kMincingTime = 6;
}  // namespace

void Burger_MincerTop::await_move(Object& hint) {
    hint.show();
    canIntract = true;
    boxCollider->enable();
}

// A branch spends its own flag and sets the next, so the moves can't come out of order. canIntract
// closes after a move, so a finger that stays down doesn't also make the following one.
void Burger_MincerTop::on_drag() {
    if (!canIntract) return;
    if (std::exchange(isFirstTime, false)) {
        isSecondTime = true;
        take_off();
        _meatPiece->CanIntract();
    } else if (std::exchange(isSecondTime, false)) {
        isThirdTime = true;
        put_on();
        _mincerButton->CanStartOven();
    } else if (std::exchange(isThirdTime, false)) {
        isFourthTime = true;
        take_off();
        _mincerBowl->CanIntract();
    } else if (std::exchange(isFourthTime, false)) {
        put_on();
        start(MincedE());
    } else {
        return;
    }
    canIntract = false;
    boxCollider->disable();
}

void Burger_MincerTop::take_off() {
    capRemoveHint->hide();
    glide(object(), kCapLifted, kMoveTime);
    glide_and_turn(object(), kSetAside.at, kSetAside.angles, 1, Ease::Linear, kMoveTime);
}

void Burger_MincerTop::put_on() {
    capPlaceHint->hide();
    glide_and_turn(object(), kCapLifted, Vec3(0), 1);
    glide(object(), Vec3(0), kMoveTime, Ease::Linear, 1);
}

Routine Burger_MincerTop::MincedE() {
    // put_on takes 1.7 s, of which this waits 0.7; MeatMincedE waits one more second before the
    // screen darkens, so the cap is seated by then.
    co_await seconds(kMoveTime);
    _manager->start("MeatMincedE");
}

void Burger_MeatPeice::on_start() {
    const bool is_beef = _manager->_pattyType == Burger_PattyManager::PattyType::Beef;
    beef->set_active(is_beef);
    chicken->set_active(!is_beef);
}

void Burger_MeatPeice::drop_on(Object&) {
    Burger::hand_over(object(), bowlMeatParent);
    start(CollidedE());
}

Routine Burger_MeatPeice::CollidedE() {
    co_await seconds(0.1f);
    bowlMeatParent->set_local_position(Vec3(0));
    glide(object(), kMeatOverMincer, kMoveTime);
    co_await seconds(kMoveTime);
    glide(object(), kMeatInMincer, kMoveTime);
    co_await seconds(kMoveTime);
    _mincerTop->CanCapPlaced();
}

Routine Burger_MincerButton::CanStartOvenE() {
    // Outlasts the 1.7 s in which put_on seats the cap, so the mincer isn't switched on while the
    // cap is still moving.
    co_await seconds(1.8f);
    canIgniteOn = true;
    hintGO->show();
    // StartMincingE shrinks this holder, so the raw meat must be inside it by then.
    meatParent->set_parent(mincerTopMeatParent);
}

void Burger_MincerButton::SwitchOffOven() {
    canIgniteOff = true;
    hintGO->show();
}

void Burger_MincerButton::on_press() {
    const Press press = take_press();
    if (press == Press::Ignored) return;
    hintGO->hide();
    if (press == Press::On) return start(StartMincingE());
    mincedMeat->set_parent(bowlMeatParent);
    _tweenRotOfBlades->disable();
    _mincerTop->CanCapRemoved();
    start(BowlInPlateOutE());
}

Routine Burger_MincerButton::StartMincingE() {
    co_await seconds(0.5f);
    _tweenRotOfBlades->enable();
    resize(mincerTopMeatParent, Vec3(0), 4, Ease::Linear, 3);
    resize(mincedMeat, Vec3(1), kMincingTime);
    co_await seconds(kMincingTime);
    SwitchOffOven();
}

Routine Burger_MincerButton::BowlInPlateOutE() {
    glide(plate, kPlateGone, kMoveTime);
    // The bowl sets off at 0.5 s, while the plate is still leaving, and arrives at 1.2 s; the
    // plate is hidden at 0.8 s, after its own 0.7 s glide.
    glide(bowl->show(), kBowlPlace, kMoveTime, Ease::Linear, 0.5f);
    co_await seconds(0.8f);
    plate->hide();
}

void Burger_MincerBowl::drop_on(Object&) {
    object().require<BoxCollider>().disable();
    start(CollidedE());
}

Routine Burger_MincerBowl::CollidedE() {
    const Ref<Object> mince = mincerBowlMincedMeatParent;
    co_await seconds(0.1f);
    glide_and_turn(object(), kBowlTipped.at, kBowlTipped.angles, kMoveTime);
    glide_and_turn(mince, kMinceAtLip.at, kMinceAtLip.angles, kMoveTime);
    co_await seconds(kMoveTime);
    glide_and_turn(mince, kMinceFallen.at, kMinceFallen.angles, kMoveTime);
    co_await seconds(kMoveTime);
    // hand_over ends any tween still running, and the zeroing below then seats the mince on the
    // origin of its new holder.
    Burger::hand_over(mince, bowlMeatParent);
    debug_log("parent");
    co_await seconds(0.01f);
    mince->set_local_position(Vec3(0)).set_local_angles(Vec3(0));
    debug_log("Zero");
    co_await seconds(0.5f);
    glide_and_turn(object(), returningPos, Vec3(0), 0.5f);
    co_await seconds(0.5f);
    _mincerTop->CanCapPlaced();
}
