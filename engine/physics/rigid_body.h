#pragma once

#include "engine/core/object.h"

// Makes the colliders on and under its object report triggers. Unless it is kinematic, it also falls and tumbles
// against solid colliders; moving its object by hand puts it there.
class RigidBody : public Component {
public:
    explicit RigidBody(bool is_kinematic = false) : kinematic(is_kinematic) {}

    bool kinematic;
    bool uses_gravity = true;
    bool tumbles = true;
    float mass = 1;
    float friction = 0.6f;
    float bounce = 0;
    float drag = 0;  // the share of its speed lost each second, 0 to 1
    float angular_drag = 0.3f;
    Vec3 velocity{0};
    Vec3 angular_velocity{0};  // radians a second

    // Pushes for one step.
    void add_force(Vec3 force);

    void on_enabled() override;
    void on_disabled() override;
};

// Gives an object that is moved by hand the kinematic body that triggers need.
inline RigidBody& add_kinematic_body(Object& object) { return object.add<RigidBody>(true); }

// How a scene's bodies fall, while it is live. Falling is steady and cheap when bodies measure about 1 after `scale`,
// and move less than their own size in a step: a small scene wants a large scale and a weak gravity.
class PhysicsSettings : public Component {
public:
    float scale = 1;
    Vec3 gravity{0, -9.81f, 0};  // in the scene's own units

    void on_enabled() override;
    void on_disabled() override;
};
