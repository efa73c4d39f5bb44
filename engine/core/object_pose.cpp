/*
 * Stores each object's local pose and derives its world pose on demand. The local setters mark the
 * whole branch stale, and `matrix` rebuilds on the next read, ancestors first. The world setters
 * convert through the parent's pose and end in the local ones, so the finite check and the marking
 * apply to them as well.
 */
#include <cmath>

#include "engine/core/object.h"

namespace {

float within_a_turn(float degrees) {
    float angle = std::fmod(degrees, 360.f);
    // The second fmod matters for tiny negatives: -0.000001 + 360 rounds to 360 in float and must
    // become 0. An ordinary -90 gives 270.
    return angle < 0 ? std::fmod(angle + 360, 360.f) : angle;
}

}  // namespace

void Object::require_finite(Vec3 value) const {
    if (!is_finite(value)) throw EngineError(name + " was given a pose that is not a number");
}

void Object::mark_moved() {
    // Reading a matrix refreshes its ancestors too, so a fresh object never sits under a stale
    // one. Repeated moves between reads thus cost one walk and one `on_moved`.
    if (matrix_stale_) return;  // then so is everything below
    matrix_stale_ = true;
    for (auto& component : components_) component->on_moved();
    for (auto& child : children_) child->mark_moved();
}

Vec3 Object::local_angles() const {
    if (!angles_known_) return to_euler(rotation_);
    return {within_a_turn(angles_.x), within_a_turn(angles_.y), within_a_turn(angles_.z)};
}

Object& Object::set_local_position(Vec3 position) {
    require_finite(position);
    if (std::exchange(position_, position) != position) mark_moved();
    return *this;
}

Object& Object::set_local_rotation(Quat rotation) {
    // Adding w to each of the others lets one three-part check cover all four numbers.
    require_finite(Vec3(rotation.x, rotation.y, rotation.z) + rotation.w);
    // An equal rotation leaves the known angles in place.
    if (std::exchange(rotation_, rotation) == rotation) return *this;
    angles_known_ = false;
    mark_moved();
    return *this;
}

Object& Object::set_local_angles(Vec3 degrees) {
    set_local_rotation(from_euler(degrees));
    // After the rotation, which clears `angles_known_` and throws on bad input before the old
    // angles are lost.
    angles_ = degrees;
    angles_known_ = true;
    return *this;
}

Object& Object::set_local_scale(Vec3 scale) {
    require_finite(scale);
    if (std::exchange(scale_, scale) != scale) mark_moved();
    return *this;
}

Object& Object::set_pose(const Pose& pose) {
    return set_local_position(pose.at).set_local_angles(pose.angles).set_local_scale(pose.scale);
}

const Mat4& Object::matrix() const {
    if (!matrix_stale_) return matrix_;
    matrix_ = glm::mat4_cast(rotation_);
    for (int axis = 0; axis < 3; ++axis) matrix_[axis] *= scale_[axis];
    matrix_[3] = Vec4(position_, 1);
    if (parent_) matrix_ = parent_->matrix() * matrix_;
    matrix_stale_ = false;
    // Counts rebuilds, not moves: three moves before one read raise it by one.
    ++pose_version_;
    return matrix_;
}

unsigned Object::pose_version() const {
    // Brings a pending move into the count first.
    matrix();
    return pose_version_;
}

// Multiplied up the chain instead of read from the matrix, whose axes also carry scale.
Quat Object::rotation() const { return parent_ ? parent_->rotation() * rotation_ : rotation_; }

Vec3 Object::angles() const {
    // Under an unturned parent the local angles are the world ones, and they keep a pitch beyond
    // 90 degrees as it was set.
    return !parent_ || parent_->rotation() == kNoRotation ? local_angles() : to_euler(rotation());
}

Vec3 Object::world_scale() const {
    // Undoing the rotation leaves the scale on the diagonal with its sign, which column lengths
    // would lose. Skew from uneven scales on turned ancestors lands off the diagonal and is
    // ignored.
    glm::mat3 unturned = glm::mat3_cast(glm::conjugate(rotation())) * glm::mat3(matrix());
    return {unturned[0][0], unturned[1][1], unturned[2][2]};
}

Object& Object::set_position(Vec3 position) {
    return set_local_position(parent_ ? parent_->to_local(position) : position);
}

Object& Object::set_rotation(Quat rotation) {
    // The conjugate is the inverse only for unit quaternions; normalizing keeps rounding from
    // building up.
    return set_local_rotation(glm::normalize(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation));
}

Object& Object::set_angles(Vec3 degrees) {
    if (!parent_ || parent_->rotation() == kNoRotation) return set_local_angles(degrees);
    return set_rotation(from_euler(degrees));
}

Object& Object::look_at(Vec3 point) {
    Vec3 direction = point - position();
    return glm::dot(direction, direction) > 1e-14f ? set_rotation(look_rotation(direction)) : *this;
}

Vec3 Object::to_local(Vec3 world_point) const {
    // Undone one ancestor at a time, so that a zero scale loses only its own axis.
    Vec3 point = glm::conjugate(rotation_) * ((parent_ ? parent_->to_local(world_point) : world_point) - position_);
    // An axis scaled to zero cannot be undone, so it reads as 0 instead of dividing by zero.
    for (int axis = 0; axis < 3; ++axis) point[axis] = std::abs(scale_[axis]) > 1e-12f ? point[axis] / scale_[axis] : 0;
    return point;
}
