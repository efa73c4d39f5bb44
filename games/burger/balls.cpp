/*
 * A press on the bowl makes a ball, which follows the finger until it meets a spot or is let go.
 * The spot then shows its placed piece and counts it in the bowl, which reports to the manager
 * when the last one is in.
 */
#include "games/burger/balls.h"

#include "games/burger/carried_piece.h"
#include "games/burger/services.h"

using namespace Burger;

void BallBowl::on_press() {
    if (!has_more()) return;
    hintSmallDough->hide();
    instantiate(smallDough, parent).set_local_angles(Vec3(0));
    sounds().PlaySidebarSelectItemSound();
}

void BallBowl::on_release() {
    if (has_more()) hintSmallDough->show();
}

void BallBowl::SmallDoughTransfer() {
    // Relies on take_ball having raised the count first.
    if (smalldoughCount >= balls_) _manager->object().send(report_);
}

void Ball::on_update() {
    if (pointer_released()) object().destroy();
    follow(finger_at_depth_of(object()));
}

void Ball::on_trigger_enter(Object& other) {
    if (other.tag != spot_tag_) return;
    boxCollider->disable();
    object().destroy();
}

void BallSpot::take_ball(BallBowl& bowl, Object& placed) {
    // Keeps a filled spot from taking a second ball.
    _boxCollider->disable();
    ++bowl.smalldoughCount;
    hint->hide();
    placed.show();
    bowl.SmallDoughTransfer();
}

void Burger_DoughInstance::follow(Vec3 finger) {
    // Once past 1 the flag stays set, so a finger going back to 0.4 leaves the ball at 1.
    if (finger.x > 1) isEnter = true;
    if (isEnter) {
        object().set_local_position({std::clamp(finger.x, 1.f, 3.f), returningPosY, finger.z});
    } else {
        object().set_position({finger.x, kHeight, finger.z});
    }
}

void Burger_PattyInstance::follow(Vec3 finger) {
    const float z = std::clamp(finger.z, 0.7f, 1.18f);
    if (finger.x > 1.07f) isEnter = true;
    if (isEnter) {
        object().set_local_position({std::clamp(finger.x, 1.08f, 3.f), kHeight, z});
    } else {
        object().set_position({finger.x, returningPosY, z});
    }
}
