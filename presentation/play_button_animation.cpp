/*
 * Loops without end, shrinking the button to its plain size for a quarter of a second, then
 * holding it a tenth larger until the next dip.
 */
#include "presentation/play_button_animation.h"

#include "engine/engine.h"

Routine CM_PlayButtonAnimation::Animation_E() {
    while (true) {
        resize(object(), Vec3(1), 0.2f);
        co_await seconds(0.25f);
        resize(object(), Vec3(1.1f), 0.2f);
        co_await seconds(0.75f);
        co_await seconds(random_int(2, 5));
    }
}
