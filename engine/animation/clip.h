#pragma once

#include "engine/core/object.h"
#include "engine/tween/ease.h"

// A value at a time. The ease shapes the way from the key before to this one.
template <class T>
struct Key {
    float time;
    T value;
    Ease ease = Ease::InOutSine;
};

template <class T>
using Keys = std::vector<Key<T>>;

// A keyed animation of any objects and fields:
//
//     Clip("hop", 1).position(egg, {{0, kRest}, {0.5f, kTop}, {1, kRest}}).event(1, "Landed")
//
// Poses are local. Before its first key and after its last, a track holds that key's value.
class Clip {
public:
    Clip(std::string clip_name, float seconds) : name(std::move(clip_name)), length(seconds) {}

    std::string name;
    float length;
    bool loops = false;

    Clip& looping();
    Clip& position(Object& object, Keys<Vec3> keys);
    Clip& angles(Object& object, Keys<Vec3> keys);
    Clip& scale(Object& object, Keys<Vec3> keys);
    Clip& shown(Object& object, Keys<bool> keys);
    Clip& field(Component& component, float& value, Keys<float> keys);
    // Any other property: a slider's value, a material's alpha. The setter should hold Refs, not references.
    Clip& value(std::function<void(float)> set, Keys<float> keys);
    // Sends a message to the object that plays the clip.
    Clip& event(float time, std::string message, Argument argument = {});
    // Runs a function of the scene's: a sound, a puff of flour.
    Clip& call(float time, std::function<void()> action);

    // Writes every track. Poses move only `weight` of the way from where they are, which blends one clip into another.
    void sample(float time, float weight = 1) const;
    // Sends the events after `from` up to and including `to`.
    void send_events(Object& player, double from, double to) const;

private:
    struct Event {
        float time;
        std::function<void(Object& player)> run;
    };

    std::vector<std::function<void(float time, float weight)>> tracks_;
    std::vector<Event> events_;
};

// A place in a clip.
class Playhead {
public:
    // Moves on, writes the tracks and sends the events passed. False once a clip that does not loop has ended.
    bool advance(const Clip& clip, Object& player, float step, float weight = 1);
    void rewind() { *this = {}; }
    double time() const { return time_; }

private:
    double time_ = 0;
    double events_sent_to_ = -1;
};
