// Small motions that keep a screen alive. They run on real time, so they go on under a popup.
#pragma once

#include "engine/core/object.h"

// Swings its object to and fro round the pose that the scene gave it. Give it an object that nothing else moves.
class Sway : public Component {
public:
    struct Swing {
        Vec2 travel{0};
        float degrees = 0;
        float swell = 0;  // part of its size
        float period = 2;
        float phase = 0;  // part of a period
    };

    explicit Sway(const Swing& swing) : swing_(swing) {}

private:
    void on_created() override;
    void on_animate() override;

    Swing swing_;
    Pose rest_;
};

inline Object& sway(Object& object, const Sway::Swing& swing) { return object.add<Sway>(swing).object(); }

// Makes its object spring up from nothing whenever it is shown.
class PopIn : public Component {
public:
    explicit PopIn(float delay = 0) : delay_(delay) {}

private:
    void on_created() override { size_ = object().local_scale(); }
    void on_enabled() override;

    float delay_;
    Vec3 size_{1};
};

// A sparkle that swells and shrinks.
void add_twinkle(Object& parent, Vec2 at, float radius);
// Confetti that keeps falling over the whole screen; `parent` lies in the middle of the canvas.
void add_confetti(Object& parent);
