#pragma once

#include "engine/animation/clip_player.h"
#include "engine/tween/tween_component.h"
#include "games/cake/uses_sound.h"
#include "games/common/finger_drag.h"

// The milk carton: it sets up its own station, loses its cap at the first press, and pours once dragged to the bowl.
class PanCake_Milkbox : public Component, UsesSound {
public:
    Ref<Object> milkBoxCollider;
    Ref<Object> bowlGO, bowlForMilk;
    Ref<Object> measuringTool, measuringToolReturnPos;
    Ref<Object> milkAnim;            // the pouring pose
    Ref<TweenComponent> myTweenPos;  // slides it in, and ends at its resting place
    Ref<Object> cameraGO, camForMilkbox, camForMilkAnim;
    Ref<Object> capMilkbox;
    Ref<TweenComponent> tweenOfCap;
    Ref<Object> liquidDrop, bowlMilk;
    Ref<ClipPlayer> _animations;
    Ref<Object> panCakeManager;
    bool canTransferMixture = false;

private:
    void on_start() override { start(MilkboxE()); }
    void on_press() override;
    void on_drag() override;
    void on_release() override;
    void on_trigger_enter(Object& other) override;
    Routine MilkboxE();
    Routine MilkTransferAnimE();

    bool isFirstTap = true;
    FingerDrag drag_;
};
