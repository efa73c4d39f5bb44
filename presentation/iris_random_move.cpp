/*
 * Repeats a burst of darts from enabling to disabling, at a period drawn anew with each enabling
 * and kept until the next.
 */
#include "presentation/iris_random_move.h"

#include "engine/core/random.h"
#include "engine/tween/sequence.h"

namespace {

constexpr int kDarts = 11;
constexpr float kDartTime = 0.15f;
constexpr float kPause = 0.01f;

}  // namespace

void IrisRandomMove::on_enabled() {
    call_repeating("IrisAnim", startDelay, random_int(2, 6), [this] { IrisAnim(); });
}

void IrisRandomMove::on_disabled() { cancel_calls("IrisAnim"); }

void IrisRandomMove::IrisAnim() {
    Sequence& darts = play_sequence(*this);
    // A burst takes 11 × 0.16 + 0.15 = 1.91 s, just under the shortest period of 2 s, so it ends
    // before the next begins; longer or more darts would overlap. `positions` must not be empty,
    // or `at` throws.
    for (int i = 0; i < kDarts; i++)
        darts.move(iris, positions.at(random_int(0, positions.size())), kDartTime, Ease::OutFlash).wait(kPause);
    darts.move(iris, positions.at(0), kDartTime, Ease::OutFlash);
}
