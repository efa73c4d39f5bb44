#pragma once

#include "engine/render/sprite_renderer.h"

// Blinks an eyelid sprite over an open eye, once or twice every few seconds.
class SpriteRendererEyeBlink : public Component {
public:
    TexturePtr spriteEyeHalfClose, spriteEyeFullClosed;

private:
    void on_start() override;
    Routine EyeBlinkE();

    Ref<SpriteRenderer> srOfThis;
    int ran = 0;            // seconds of rest after this burst
    int animExecution = 0;  // blinks in this burst
};
