#include "engine/tween/tween_runner.h"

#include <cmath>

using Kind = PoseProperty::Kind;

namespace {

void call_back(Object& object, const std::string& message) {
    if (!message.empty()) object.offer(message);
}

}  // namespace

Vec3 PoseProperty::read(const Object& object) const {
    if (kind == Kind::Position) return local ? object.local_position() : object.position();
    if (kind == Kind::Angles) return local ? object.local_angles() : object.angles();
    return object.local_scale();
}

void PoseProperty::write(Object& object, Vec3 value) const {
    if (kind == Kind::Position) {
        local ? object.set_local_position(value) : object.set_position(value);
    } else if (kind == Kind::Angles) {
        local ? object.set_local_angles(value) : object.set_angles(value);
    } else {
        object.set_local_scale(value);
    }
}

void TweenRunner::add(Running tween) {
    Running& added = tweens_.emplace_back(std::move(tween));
    if (added.keys.delay <= 0 && added.object->is_active()) begin(added);
}

void TweenRunner::stop(const Object& object) {
    for (Running& tween : tweens_) tween.ended |= tween.object.is(object);
}

bool TweenRunner::has(const Object& object) const {
    return std::ranges::any_of(tweens_, [&](const Running& tween) { return !tween.ended && tween.object.is(object); });
}

void TweenRunner::begin(Running& tween) {
    for (Running& other : tweens_) {
        if (!other.begun || other.ended || !other.object.is(tween.object)) continue;
        if (other.property.kind != tween.property.kind) continue;
        other.ended = true;
        // An interrupted wobble must not leave its offset behind for the next one to start from.
        if (other.motion == Motion::Shake || other.motion == Motion::Punch) {
            other.property.write(other.object, other.from);
        }
    }
    tween.begun = true;
    tween.elapsed = 0;
    tween.from = tween.property.read(tween.object);
    tween.change = tween.value;
    if (tween.motion == Motion::To) {
        for (int axis = 0; axis < 3; ++axis) {
            float from = tween.from[axis], to = tween.value[axis];
            tween.change[axis] = tween.property.kind == Kind::Angles ? angle_between(from, to) : to - from;
            if (tween.only_axis && axis != static_cast<int>(*tween.only_axis)) tween.change[axis] = 0;
        }
    }
    if (tween.keys.speed > 0) tween.keys.time = glm::length(tween.change) / tween.keys.speed;
    call_back(tween.object, tween.keys.on_start);
}

Vec3 TweenRunner::value_at(const Running& tween, float progress) {
    if (tween.motion == Motion::Shake) {
        Vec3 noise{jitter_.real(-1, 1), jitter_.real(-1, 1), jitter_.real(-1, 1)};
        return tween.from + tween.change * noise * (1 - progress);
    }
    float amount = eased(tween.motion == Motion::Punch ? Ease::Punch : tween.keys.ease, progress);
    return tween.motion == Motion::To && amount == 1 ? tween.value : tween.from + tween.change * amount;
}

void TweenRunner::advance(Running& tween) {
    const Tween& keys = tween.keys;
    double step = keys.real_time ? real_frame_time() : frame_time();
    if (step <= 0) return;
    if (!tween.begun) {
        if (tween.elapsed < keys.delay - kTimeSlack) {
            tween.elapsed += step;
            return;
        }
        begin(tween);
    }
    double laps_before = keys.time > 0 ? std::floor((tween.elapsed + kTimeSlack) / keys.time) : 0;
    tween.elapsed += step;
    double laps = keys.time > 0 ? std::floor((tween.elapsed + kTimeSlack) / keys.time) : 1;
    bool finished = laps >= 1 && (keys.loop == Loop::Once || keys.time <= 0);
    float progress = finished ? 1 : static_cast<float>(tween.elapsed / keys.time - laps);
    if (!finished && keys.loop == Loop::PingPong && std::fmod(laps, 2) == 1) progress = 1 - progress;

    Vec3 value = value_at(tween, progress);
    if (tween.only_axis) {
        int axis = static_cast<int>(*tween.only_axis);
        Vec3 present = tween.property.read(tween.object);
        present[axis] = value[axis];
        value = present;
    }
    tween.ended |= finished;
    tween.property.write(tween.object, value);
    call_back(tween.object, keys.on_update);
    if (laps > laps_before) call_back(tween.object, keys.on_complete);
}

void TweenRunner::advance() {
    for (Running& tween : tweens_) {
        if (!tween.ended && tween.object && tween.object->is_active()) guarded(tween.object, [&] { advance(tween); });
    }
    tweens_.remove_if([](const Running& tween) { return tween.ended || !tween.object; });
    for (Sequence& sequence : sequences_) sequence.advance(frame_time());
    sequences_.remove_if([](const Sequence& sequence) { return sequence.is_over(); });
}
