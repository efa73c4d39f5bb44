#include "engine/tween/tween.h"

#include "engine/tween/tween_runner.h"

namespace {

using Kind = PoseProperty::Kind;
using Motion = TweenRunner::Motion;

void play(Object& object, Kind kind, Motion motion, Vec3 value, const Tween& keys, std::optional<Axis> axis = {}) {
    if (!is_finite(value)) throw EngineError(object.name + " was given a tween target that is not a number");
    world().system<TweenRunner>().add({object, {kind, keys.local}, motion, value, keys, axis});
}

void play_from(Object& object, Kind kind, Vec3 value, const Tween& keys) {
    PoseProperty property{kind, keys.local};
    Vec3 present = property.read(object);
    property.write(object, value);
    play(object, kind, Motion::To, present, keys);
}

}  // namespace

void glide(Object& object, Vec3 local_position, float time, Ease ease, float delay) {
    move_to(object, local_position, {.time = time, .delay = delay, .ease = ease, .local = true});
}

void turn(Object& object, Vec3 local_angles, float time, Ease ease, float delay) {
    rotate_to(object, local_angles, {.time = time, .delay = delay, .ease = ease, .local = true});
}

void resize(Object& object, Vec3 scale, float time, Ease ease, float delay) {
    scale_to(object, scale, {.time = time, .delay = delay, .ease = ease});
}

void move_to(Object& object, Vec3 position, const Tween& keys) {
    play(object, Kind::Position, Motion::To, position, keys);
}

void move_to(Object& object, const Object& target, const Tween& keys) { move_to(object, target.position(), keys); }

void move_to(Object& object, Axis axis, float value, const Tween& keys) {
    play(object, Kind::Position, Motion::To, Vec3(value), keys, axis);
}

void move_by(Object& object, Vec3 amount, const Tween& keys) { play(object, Kind::Position, Motion::By, amount, keys); }
void rotate_to(Object& object, Vec3 angles, const Tween& keys) { play(object, Kind::Angles, Motion::To, angles, keys); }

void rotate_add(Object& object, Vec3 degrees, const Tween& keys) {
    play(object, Kind::Angles, Motion::By, degrees, keys);
}

void scale_to(Object& object, Vec3 scale, const Tween& keys) { play(object, Kind::Scale, Motion::To, scale, keys); }
void move_from(Object& object, Vec3 position, const Tween& keys) { play_from(object, Kind::Position, position, keys); }
void rotate_from(Object& object, Vec3 angles, const Tween& keys) { play_from(object, Kind::Angles, angles, keys); }
void scale_from(Object& object, Vec3 scale, const Tween& keys) { play_from(object, Kind::Scale, scale, keys); }

void shake_position(Object& object, Vec3 amount, const Tween& keys) {
    play(object, Kind::Position, Motion::Shake, amount, keys);
}

void shake_rotation(Object& object, Vec3 amount, const Tween& keys) {
    play(object, Kind::Angles, Motion::Shake, amount, keys);
}

void shake_scale(Object& object, Vec3 amount, const Tween& keys) {
    play(object, Kind::Scale, Motion::Shake, amount, keys);
}

void punch_position(Object& object, Vec3 amount, const Tween& keys) {
    play(object, Kind::Position, Motion::Punch, amount, keys);
}

void punch_rotation(Object& object, Vec3 amount, const Tween& keys) {
    play(object, Kind::Angles, Motion::Punch, amount, keys);
}

void punch_scale(Object& object, Vec3 amount, const Tween& keys) {
    play(object, Kind::Scale, Motion::Punch, amount, keys);
}

void stop_tweens(const Object& object) { world().system<TweenRunner>().stop(object); }
bool is_tweening(const Object& object) { return world().system<TweenRunner>().has(object); }
