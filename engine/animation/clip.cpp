/*
 * Builds clips as lists of closures and plays them through a Playhead. Each builder call stores a
 * track or an event; Playhead::advance moves the time, samples the tracks, then sends the events
 * in the span just crossed. Pose tracks hold Refs, so a destroyed target is skipped.
 */
#include "engine/animation/clip.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace {

// Keys must be in ascending time and not empty; at(0) throws on an empty list. The search is
// strict, so of two keys at one time the later wins and the divisor below is never zero. With keys
// at 0 and 2, time 1 gives the ease 0.5. A bool holds until its next key.
template <class T>
T value_at(const Keys<T>& keys, float time) {
    auto next = std::ranges::find_if(keys, [&](const Key<T>& key) { return key.time > time; });
    if (next == keys.begin()) return keys.at(0).value;
    const Key<T>& last = *std::prev(next);
    if constexpr (!std::is_same_v<T, bool>) {
        if (next != keys.end()) {
            return glm::mix(last.value, next->value, eased(next->ease, (time - last.time) / (next->time - last.time)));
        }
    }
    return last.value;
}

}  // namespace

Clip& Clip::looping() {
    loops = true;
    return *this;
}

Clip& Clip::position(Object& object, Keys<Vec3> keys) {
    tracks_.push_back([target = Ref(object), keys = std::move(keys)](float time, float weight) {
        if (target) target->set_local_position(glm::mix(target->local_position(), value_at(keys, time), weight));
    });
    return *this;
}

Clip& Clip::angles(Object& object, Keys<Vec3> keys) {
    tracks_.push_back([target = Ref(object), keys = std::move(keys)](float time, float weight) {
        if (!target) return;
        Vec3 angles = value_at(keys, time);
        weight < 1 ? target->set_local_rotation(approach(target->local_rotation(), from_euler(angles), weight))
                   : target->set_local_angles(angles);
    });
    return *this;
}

Clip& Clip::scale(Object& object, Keys<Vec3> keys) {
    tracks_.push_back([target = Ref(object), keys = std::move(keys)](float time, float weight) {
        if (target) target->set_local_scale(glm::mix(target->local_scale(), value_at(keys, time), weight));
    });
    return *this;
}

Clip& Clip::shown(Object& object, Keys<bool> keys) {
    tracks_.push_back([target = Ref(object), keys = std::move(keys)](float time, float) {
        if (target) target->set_active(value_at(keys, time));
    });
    return *this;
}

Clip& Clip::field(Component& component, float& field, Keys<float> keys) {
    // The Ref guards the reference, so `field` must live inside `component` and not in something
    // that may die sooner.
    auto set = [owner = Ref(component), &field](float value) {
        if (owner) field = value;
    };
    return value(set, std::move(keys));
}

Clip& Clip::value(std::function<void(float)> set, Keys<float> keys) {
    // The weight is ignored: during a blend the value jumps straight to the new clip's.
    tracks_.push_back([set = std::move(set), keys = std::move(keys)](float time, float) { set(value_at(keys, time)); });
    return *this;
}

Clip& Clip::event(float time, std::string message, Argument argument) {
    events_.push_back({time, [=](Object& player) { player.send(message, argument); }});
    return *this;
}

Clip& Clip::call(float time, std::function<void()> action) {
    events_.push_back({time, [=](Object&) { action(); }});
    return *this;
}

void Clip::sample(float time, float weight) const {
    for (const auto& track : tracks_) track(time, weight);
}

void Clip::send_events(Object& player, double from, double to) const {
    for (const Event& event : events_) {
        // Activity is checked again for each event, since an earlier one may have hidden the
        // player. Events run in the order they were added, not by time.
        if (event.time > from && event.time <= to && player.is_active()) event.run(player);
    }
}

bool Playhead::advance(const Clip& clip, Object& player, float step, float weight) {
    time_ += step;
    bool at_end = time_ >= clip.length - kTimeSlack;
    double reached = at_end ? clip.length : time_;
    // Starting from -1 lets an event at time 0 pass the strict lower bound. Advancing again after
    // the end repeats the last pose but sends nothing twice.
    double sent = std::exchange(events_sent_to_, reached + kTimeSlack);
    if (at_end && clip.loops) {
        // The overshoot carries over: length 1, time 0.95 and step 0.1 send events up to 1 and
        // leave 0.05. Events in that first 0.05 go out on the next advance.
        time_ = std::max(0.0, time_ - clip.length);
        events_sent_to_ = -1;
    }
    // The place is settled first: a track or an event may rewind this playhead.
    clip.sample(static_cast<float>(clip.loops ? time_ : reached), weight);
    clip.send_events(player, sent, reached + kTimeSlack);
    return !at_end || clip.loops;
}
