#pragma once

#include "games/common/finger_drag.h"
#include "games/common/hold_to_pour.h"

// A cup, jug or bag of one ingredient: dragged over the mixing bowl, then held to pour.
class Cake_MixtureBowl : public HoldToPour {
public:
    Vec3 moveInPos{0};
    Vec3 returningPos{0};  // where a release sends it, and the floor of the drag
    std::string otherColliderTag;
    bool canTransferMixture = false;  // it has been given its turn
    bool isCollided = false;          // it has reached the bowl

    void CanIntract();
    void messages(Messages& m) override { m.add("CanIntract", &Cake_MixtureBowl::CanIntract); }

private:
    bool is_draggable() const { return canTransferMixture && !isCollided; }
    void on_press() override;
    void on_drag() override;
    void on_release() override;
    void on_trigger_enter(Object& other) override;
    void Collided();
    Routine ParticleEmitE() override;
    Routine ToolEndedE() override;

    FingerDrag drag_;
    bool gripped_ = false;
};
