#pragma once

#include "engine/engine.h"
#include "engine/tween/tween_component.h"
#include "games/common/hold_to_pour.h"

namespace susuage {

// Slides in when it is armed, and when it is empty shows the next object and reports to it.
class SausagePourTool : public HoldToPour {
public:
    void CanIntract() { get_ready(); }
    void messages(Messages& m) override { m.add("CanIntract", &SausagePourTool::CanIntract); }

private:
    Routine ToolEndedE() override;
    virtual void rights_itself() {}
};

// Its sounds are its own: the scene leaves the sound fields alone.
class Sausage_OilBottle : public SausagePourTool {
private:
    void on_created() override;
    void on_press() override;
    Routine ParticleEmitE() override;
    void hand_on() override { methodGO->send(methodToCall); }
};

class Sausage_Salt : public SausagePourTool {
public:
    Ref<TweenComponent> _tweenPos;  // the shake

private:
    void on_press() override;
    void on_release() override;
    Routine ParticleEmitE() override;
    void rights_itself() override { _tweenPos->disable(); }
};

}  // namespace susuage
