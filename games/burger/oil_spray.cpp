/*
 * Sprays one dough ball for each drop, then frees the can for the next. A drop shuts the ball's
 * collider, so that it isn't sprayed twice, and the can's own until CollidedE has tipped it, given
 * the puffs and brought it home. After the last ball the can slides aside and OilSprayedE starts.
 */
#include "games/burger/oil_spray.h"

#include "games/burger/carried_piece.h"

namespace {
constexpr Vec3 kOverBall{0.0253f, 0.0516f, -0.0016f};
constexpr int kBalls = 4, kPuffs = 3;
}  // namespace

void Burger_OilSpray::drop_on(Object& spot) {
    spot.require<BoxCollider>().disable();
    boxCollider->disable();
    ++collideCount;
    Burger::hand_over(object(), spot);
    start(CollidedE());
}

Routine Burger_OilSpray::CollidedE() {
    co_await seconds(0.1f);
    glide(object(), kOverBall, 0.5f);
    co_await seconds(0.5f);
    turn(object(), kTipped, 0.5f);
    co_await seconds(0.5f);
    for (int puff = 0; puff < kPuffs; ++puff) {
        Burger::sounds().PlaySugarDropSound();
        oilParticle->object().show();
        co_await seconds(0.3f);
        oilParticle->stop();
        Burger::sounds().StopSugarDropSound();
        co_await seconds(0.2f);
        oilParticle->object().hide();
    }
    // returningPos is in the coordinates of this parent, so the can rejoins it before gliding
    // home.
    object().set_parent(parent);
    turn(object(), Vec3(0), 0.5f);
    co_await seconds(0.5f);
    glide(object(), returningPos, 0.5f);
    co_await seconds(0.5f);
    if (collideCount < kBalls) {
        isCollided = false;
        boxCollider->enable();
        co_return;
    }
    // It stays spent, or a finger that never lifted would take hold of it again on its way out.
    glide(object(), {kAsideX, returningPos.y, returningPos.z}, 1);
    co_await seconds(1);
    _manager->start("OilSprayedE");
}
