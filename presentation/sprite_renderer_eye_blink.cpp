/*
 * Runs an endless blink: on_start finds the sprite renderer on its own object and starts a routine
 * that alternates bursts of blinks with a random rest.
 */
#include "presentation/sprite_renderer_eye_blink.h"

#include "engine/core/random.h"

void SpriteRendererEyeBlink::on_start() {
    srOfThis = object().require<SpriteRenderer>();
    start(EyeBlinkE());
}

Routine SpriteRendererEyeBlink::EyeBlinkE() {
    co_await seconds(2);
    while (true) {
        ran = random_int(1, 4);
        animExecution = random_int(1, 3);
        for (int blink = 0; blink < animExecution; blink++) {
            // One blink takes 0.8 s: 0.1 s of lead, 0.2 s with the lid visible (0.05 half, 0.1
            // closed, 0.05 half) and 0.5 s open.
            co_await seconds(0.1f);
            srOfThis->sprite = spriteEyeHalfClose;
            srOfThis->enable();
            co_await seconds(0.05f);
            srOfThis->sprite = spriteEyeFullClosed;
            co_await seconds(0.1f);
            srOfThis->sprite = spriteEyeHalfClose;
            co_await seconds(0.05f);
            srOfThis->disable();
            co_await seconds(0.5f);
        }
        co_await seconds(ran);
    }
}
