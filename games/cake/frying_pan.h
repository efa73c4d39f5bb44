#pragma once

#include "engine/animation/clip_player.h"
#include "games/cake/uses_sound.h"

// Pours the melted chocolate into the mixing bowl, and gives the bowl its turn.
class Cake_FryingPan : public Component, UsesSound {
public:
    Ref<Object> fullChocolate;   // in the pan
    Ref<Object> liquidDropping;  // the stream
    Ref<ClipPlayer> _animations;
    Ref<Object> bowlChocolate;
    Ref<Object> cameraGO;
    Ref<Object> cakeBowlGO;

    static constexpr Vec3 kOverBowl{-0.479f, 0.65f, 9.092f};
    static constexpr Vec3 kPouringTilt{0, 180, -83.964478f};
    static constexpr float kStreamScale = 0.03801f;

    void ChocolateToBowl() { start(ChocolateToBowlAnimE()); }

private:
    void on_start() override { soundController().PlayToolBeginSound(); }
    Routine ChocolateToBowlAnimE();
};
