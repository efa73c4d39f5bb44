#pragma once

#include "engine/core/event_list.h"
#include "engine/tween/tween.h"

// Plays one tween of its own object, set up entirely by the scene.
class TweenPlayer : public Component {
public:
    enum class CallType { AtCreation, AtEnable, Manual };
    // clang-format off
    enum class TweenType {
        MoveTo, MoveFrom, RotateTo, RotateFrom, ScaleTo, ScaleFrom,
        ShakePosition, ShakeRotation, ShakeScale,
        PunchPosition, PunchRotation, PunchScale,
        RotateAdd,
    };
    // clang-format on
    enum class DurationType { time, speed };
    enum class CallbackTrigger { onstart, onupdate, oncomplete };

    CallType callType = CallType::AtCreation;
    bool useCallDelay = false;
    float callDelayTime = 0;
    bool playFromInitialValues = false;  // each enabling first restores the value that it had when created
    TweenType tweenType = TweenType::MoveTo;
    Vec3 tweenValue{0};  // the target; for shakes, punches and RotateAdd the amount
    DurationType durationType = DurationType::time;
    float duration = 0;
    float delay = 0;
    Ease easeType = Ease::InQuad;
    Loop loopType = Loop::Once;
    bool isLocal = true;
    bool ignoreTimeScale = false;
    CallbackTrigger forwardCallbackTrigger = CallbackTrigger::onstart;
    EventList<> forwardEventCallbacks;
    CallbackTrigger reverseCallbackTrigger = CallbackTrigger::onstart;
    EventList<> reverseEventCallbacks;

    // Written by the player itself: the transform as it was created, and the target of the last reverse play that
    // had one. Scale is always the local scale.
    Vec3 initialPositionLocal{0}, initialRotationLocal{0}, initialScaleLocal{1};
    Vec3 initialPositionWorld{0}, initialRotationWorld{0}, initialScaleWorld{1};
    Vec3 reverseTweenValue{0};

    void PlayTween();
    void PlayTweenReverse();
    void PlayTweenWithOriginalDelay();
    void PlayTweenReverseWithOriginalDelay();
    void PlayTweenReverseWithOriginalDelayAlways();
    void InvokeForwardEventCallback() { forwardEventCallbacks.run(); }
    void InvokeReverseEventCallback() { reverseEventCallbacks.run(); }
    void SetCurrentValuesAsTarget();
    void messages(Messages& m) override;

private:
    void on_created() override;
    void on_enabled() override;
    Tween keys(Ease ease) const;
    void play(Vec3 value, const Tween& keys);
    // Of the property that the tween type works on.
    Vec3 initial_value() const;
};
