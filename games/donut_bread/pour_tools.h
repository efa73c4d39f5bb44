// The ingredients that pour while a finger holds them. The message "CanIntract" brings each in.
#pragma once

#include "engine/tween/tween_component.h"
#include "games/common/hold_to_pour.h"

// The base of the three: it arms them, and they leave alike.
class BreadPourTool : public HoldToPour {
public:
    void CanIntract() { get_ready(); }
    void messages(Messages& m) override { m.add("CanIntract", &BreadPourTool::CanIntract); }

protected:
    Routine ParticleEmitE() override;
    Routine ToolEndedE() override;
    virtual float leaving_time() const { return kMoveTime; }
};

// Flour, and every other ingredient of the donuts.
class Bread_FlourBag : public BreadPourTool {
public:
    Ref<Object> _managerDonut;
    std::string ItemTextMethod;  // the banner of the next ingredient
    bool TextCanUse = false;

private:
    float leaving_time() const override { return 0.7f; }
    void hand_on() override;
};

// Shakes, and pours from the first moment.
class Bread_Salt : public BreadPourTool {
public:
    Ref<PositionTween> _tweenPos;

private:
    void on_press() override;
    void on_release() override;
    Routine ParticleEmitE() override;
};

// Its cap is off for as long as it pours.
class Bread_Yeast : public BreadPourTool {
public:
    Ref<Object> capGO, capParent;
    Vec3 capOpenPos{0}, capOpenRot{0};  // in the scene

private:
    void on_start() override;
    void on_press() override;
    Routine CapAnimationE();

    Vec3 capPos{0}, capRot{0};
};
