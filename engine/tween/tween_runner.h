#pragma once

#include <list>
#include <optional>

#include "engine/core/world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

// One property of an object's pose, in its parent's space or the world's.
struct PoseProperty {
    enum class Kind { Position, Angles, Scale } kind;
    bool local;

    Vec3 read(const Object& object) const;
    void write(Object& object, Vec3 value) const;
};

// Advances the keyed tweens and the sequences.
class TweenRunner : public System {
public:
    enum class Motion { To, By, Shake, Punch };

    struct Running {
        Ref<Object> object;
        PoseProperty property;
        Motion motion;
        Vec3 value;
        Tween keys;
        std::optional<Axis> only_axis;

        Vec3 from{0}, change{0};
        double elapsed = 0;
        bool begun = false, ended = false;
    };

    void add(Running tween);
    void stop(const Object& object);
    bool has(const Object& object) const;
    Sequence& add_sequence(Component& owner) { return sequences_.emplace_back(owner); }
    void advance();

private:
    void begin(Running& tween);
    void advance(Running& tween);
    Vec3 value_at(const Running& tween, float progress);

    std::list<Running> tweens_;
    std::list<Sequence> sequences_;
    Random jitter_;
};
