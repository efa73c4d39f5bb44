// Keyed tweens. One reads its start value when its delay ends and then replaces any running tween of its kind (move,
// rotate, scale) on that object. It ends exactly on its target, pauses while its object is hidden and dies with it.
#pragma once

#include "engine/core/object.h"
#include "engine/tween/ease.h"

enum class Loop { Once, Repeat, PingPong };
enum class Axis { X, Y, Z };

struct Tween {
    float time = 1;
    float speed = 0;  // units or degrees a second; when set, it decides the time
    float delay = 0;
    Ease ease = Ease::OutExpo;
    Loop loop = Loop::Once;
    bool local = false;
    bool real_time = false;
    // The names of messages that the tweened object is sent.
    std::string on_start, on_update, on_complete;
};

// The common case: local values, linear unless an ease is given.
void glide(Object& object, Vec3 local_position, float time, Ease ease = Ease::Linear, float delay = 0);
void turn(Object& object, Vec3 local_angles, float time, Ease ease = Ease::Linear, float delay = 0);
void resize(Object& object, Vec3 scale, float time, Ease ease = Ease::Linear, float delay = 0);

void move_to(Object& object, Vec3 position, const Tween& keys);
void move_to(Object& object, const Object& target, const Tween& keys);  // where the target is in the world now
void move_to(Object& object, Axis axis, float value, const Tween& keys);
void move_by(Object& object, Vec3 amount, const Tween& keys);
// Each Euler angle turns the short way round.
void rotate_to(Object& object, Vec3 angles, const Tween& keys);
void rotate_add(Object& object, Vec3 degrees, const Tween& keys);
void scale_to(Object& object, Vec3 scale, const Tween& keys);

// These jump to the given value at once and tween back to the present one.
void move_from(Object& object, Vec3 position, const Tween& keys);
void rotate_from(Object& object, Vec3 angles, const Tween& keys);
void scale_from(Object& object, Vec3 scale, const Tween& keys);

// A shake jitters and a punch swings, by up to `amount`; both die down and end where they began.
void shake_position(Object& object, Vec3 amount, const Tween& keys);
void shake_rotation(Object& object, Vec3 amount, const Tween& keys);
void shake_scale(Object& object, Vec3 amount, const Tween& keys);
void punch_position(Object& object, Vec3 amount, const Tween& keys);
void punch_rotation(Object& object, Vec3 amount, const Tween& keys);
void punch_scale(Object& object, Vec3 amount, const Tween& keys);

// Ends the object's tweens where they are, delayed ones too.
void stop_tweens(const Object& object);
bool is_tweening(const Object& object);
