#pragma once

#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "games/cake/uses_sound.h"
#include "games/common/finger_drag.h"

// The mixing bowl: it brings the camera to the mixing station, and when the batter is ready it is dragged onto whatever
// takes the batter, and pours.
class BatterBowl : public Component, protected UsesSound {
public:
    static constexpr Vec3 kMixingPlace{8.24f, -0.335f, 9.029f};
    static constexpr Vec3 kPouringTilt{0, 0, 56};
    static constexpr float kStreamScale = 0.01256f;

    Ref<Object> cameraGO;
    bool canTransferMixture = false;  // it can be dragged
    Ref<BoxCollider> _boxCollider;
    Vec3 returningPos{0};
    Ref<Object> cakeMixtureForTransfer;  // the batter in it
    Ref<Object> liquidDropping;          // the stream
    Ref<ClipPlayer> _animations;

    void GetControl() { start(GetControlAnimE()); }
    virtual void CanTransferMixture() = 0;
    void messages(Messages& m) override;

protected:
    // `camera_lead` is how long the camera travels before the bowl follows it.
    explicit BatterBowl(float camera_lead) : camera_lead_(camera_lead) {}

    void arm(Ease to_rest);
    void disarm();
    // The pour, piece by piece.
    Routine rise_to(Vec3 place);
    Routine tip_until_it_runs();
    Routine drain();

private:
    void on_press() override;
    void on_drag() override;
    void on_release() override;
    Routine GetControlAnimE();

    float camera_lead_;
    FingerDrag drag_;
};

class Cake_Bowl : public BatterBowl {
public:
    static constexpr Vec3 kPanPlace{7.609f, -0.337f, 8.99f};
    static constexpr Vec3 kOverPan{8.24f, 0.27f, 8.99f};

    Cake_Bowl() : BatterBowl(0.6f) {}

    Ref<Object> cakeMixtureBakingPan;
    Ref<Object> bakingPan;

    void CanTransferMixture() override;

private:
    void on_trigger_enter(Object& other) override;
    Routine CakeMixtureToBakingPan();
};
