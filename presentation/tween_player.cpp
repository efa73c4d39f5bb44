/*
 * Turns the scene's settings into one tween call on the object. The transform is recorded at
 * creation; a play then picks its function from a table by tween type, builds the timing in keys()
 * and adds, through reporting(), the name of the message that runs the callback list. Reverse
 * plays use the same table, with the recorded value as the target where the type has one. The
 * delayed variants only postpone these plays, so callDelayTime and the tween's own delay add up: 1
 * s and 0.5 s give 1.5 s.
 */
#include "presentation/tween_player.h"

namespace {

using Type = TweenPlayer::TweenType;
using Trigger = TweenPlayer::CallbackTrigger;

enum class Property { Position, Angles, Scale };

struct Operation {
    void (*play)(Object&, Vec3, const Tween&);
    Property property;
};

// The row is the enum's numeric value, so the rows must stay in the order of TweenType: RotateAdd
// is 12, the last of 13. A type added to the enum without a row makes at() throw.
const Operation& operation(Type type) {
    static const std::array<Operation, 13> kByType{{
        {move_to, Property::Position},
        {move_from, Property::Position},
        {rotate_to, Property::Angles},
        {rotate_from, Property::Angles},
        {scale_to, Property::Scale},
        {scale_from, Property::Scale},
        {shake_position, Property::Position},
        {shake_rotation, Property::Angles},
        {shake_scale, Property::Scale},
        {punch_position, Property::Position},
        {punch_rotation, Property::Angles},
        {punch_scale, Property::Scale},
        {rotate_add, Property::Angles},
    }};
    return kByType.at(static_cast<size_t>(type));
}

// Leans on the order of the enum: the six To and From types stand before ShakePosition.
bool has_target(Type type) { return type < Type::ShakePosition; }
bool is_shake(Type type) { return type >= Type::ShakePosition && type <= Type::ShakeScale; }

// An empty list leaves the tween without a message. Otherwise the name goes into just one of the
// three slots, and it has to be a name registered in messages().
Tween reporting(Tween keys, Trigger trigger, const EventList<>& calls, const char* message) {
    if (calls.count() == 0) return keys;
    (trigger == Trigger::onstart    ? keys.on_start
     : trigger == Trigger::onupdate ? keys.on_update
                                    : keys.on_complete) = message;
    return keys;
}

}  // namespace

void TweenPlayer::messages(Messages& m) {
    m.add("PlayTween", &TweenPlayer::PlayTween);
    m.add("PlayTweenReverse", &TweenPlayer::PlayTweenReverse);
    m.add("PlayTweenWithOriginalDelay", &TweenPlayer::PlayTweenWithOriginalDelay);
    m.add("PlayTweenReverseWithOriginalDelay", &TweenPlayer::PlayTweenReverseWithOriginalDelay);
    m.add("PlayTweenReverseWithOriginalDelayAlways", &TweenPlayer::PlayTweenReverseWithOriginalDelayAlways);
    m.add("InvokeForwardEventCallback", &TweenPlayer::InvokeForwardEventCallback);
    m.add("InvokeReverseEventCallback", &TweenPlayer::InvokeReverseEventCallback);
    m.add("SetCurrentValuesAsTarget", &TweenPlayer::SetCurrentValuesAsTarget);
}

void TweenPlayer::on_created() {
    initialPositionLocal = object().local_position();
    initialRotationLocal = object().local_angles();
    initialScaleLocal = object().local_scale();
    initialPositionWorld = object().position();
    initialRotationWorld = object().angles();
    initialScaleWorld = object().local_scale();
    // Comes after the recording, since a play changes the very values that are to be kept.
    if (callType == CallType::AtCreation) PlayTweenWithOriginalDelay();
}

void TweenPlayer::on_enabled() {
    if (callType != CallType::AtEnable) return;
    if (playFromInitialValues) {
        // Only the property that the tween type works on is put back: a MoveTo leaves angles and
        // scale as they are.
        const Vec3 value = initial_value();
        switch (operation(tweenType).property) {
            case Property::Position: isLocal ? object().set_local_position(value) : object().set_position(value); break;
            case Property::Angles: isLocal ? object().set_local_angles(value) : object().set_angles(value); break;
            case Property::Scale: object().set_local_scale(value); break;
        }
    }
    PlayTweenWithOriginalDelay();
}

void TweenPlayer::PlayTween() {
    play(tweenValue,
         reporting(keys(easeType), forwardCallbackTrigger, forwardEventCallbacks, "InvokeForwardEventCallback"));
}

void TweenPlayer::PlayTweenReverse() {
    // RotateAdd has no reverse: neither a tween nor a callback follows.
    if (tweenType == Type::RotateAdd) return;
    // A shake has no direction, so it is simply played again, but without `delay` and without the
    // reverse callbacks.
    if (is_shake(tweenType)) return play(tweenValue, {.time = duration});
    // A MoveTo that was created at x = 2 and went to x = 5 is sent back to 2. Punches have no
    // target and keep tweenValue, with only the ease mirrored.
    if (has_target(tweenType)) reverseTweenValue = initial_value();
    play(has_target(tweenType) ? reverseTweenValue : tweenValue,
         reporting(keys(mirrored(easeType)), reverseCallbackTrigger, reverseEventCallbacks,
                   "InvokeReverseEventCallback"));
}

void TweenPlayer::PlayTweenWithOriginalDelay() {
    // The name identifies the pending call, which is how cancel_calls can drop it.
    call_later("PlayTween", useCallDelay ? callDelayTime : 0, [this] { PlayTween(); });
}

void TweenPlayer::PlayTweenReverseWithOriginalDelay() {
    call_later("PlayTweenReverse", useCallDelay ? callDelayTime : 0, [this] { PlayTweenReverse(); });
}

void TweenPlayer::PlayTweenReverseWithOriginalDelayAlways() {
    // Waits for callDelayTime even when useCallDelay is off.
    call_later("PlayTweenReverse", callDelayTime, [this] { PlayTweenReverse(); });
}

void TweenPlayer::SetCurrentValuesAsTarget() {
    // For the other types tweenValue is an amount, which a position, angle or scale must not
    // overwrite.
    if (!has_target(tweenType)) return;
    switch (operation(tweenType).property) {
        case Property::Position: tweenValue = isLocal ? object().local_position() : object().position(); break;
        case Property::Angles: tweenValue = isLocal ? object().local_angles() : object().angles(); break;
        case Property::Scale: tweenValue = object().local_scale(); break;
    }
}

Tween TweenPlayer::keys(Ease ease) const {
    // Shakes take only a time and a delay; ease, loop, isLocal and ignoreTimeScale have no effect
    // on them.
    if (is_shake(tweenType)) return {.time = duration, .delay = delay};
    // Only To and From types can read `duration` as a speed. For punches and RotateAdd it stays a
    // time, whatever durationType says.
    const bool by_speed = has_target(tweenType) && durationType == DurationType::speed;
    return {.time = duration,
            .speed = by_speed ? duration : 0,
            .delay = delay,
            .ease = ease,
            .loop = loopType,
            .local = isLocal,
            .real_time = ignoreTimeScale};
}

void TweenPlayer::play(Vec3 value, const Tween& keys) { operation(tweenType).play(object(), value, keys); }

Vec3 TweenPlayer::initial_value() const {
    switch (operation(tweenType).property) {
        case Property::Position: return isLocal ? initialPositionLocal : initialPositionWorld;
        case Property::Angles: return isLocal ? initialRotationLocal : initialRotationWorld;
        default: return isLocal ? initialScaleLocal : initialScaleWorld;
    }
}
