#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/body_shape.h"
#include "engine/physics/rigid_body.h"

// An object's stand-in in Bullet's world: a body that falls, or, without one, an obstacle that stays where it is put.
class SimulatedBody {
public:
    SimulatedBody(btDiscreteDynamicsWorld& physics, float scale, Object& object,
                  const std::vector<const Collider*>& colliders, RigidBody* falling);
    ~SimulatedBody();

    // False once the object has been resized, so that it needs a new shape.
    bool still_fits() const;
    // Takes over what the game did to the object and its body since the last step.
    void read_game();
    void write_game();
    void wake_if_near(const SimulatedBody& other);

private:
    btTransform object_transform() const;

    btDiscreteDynamicsWorld& physics_;
    float scale_;
    Object& object_;
    RigidBody* falling_;
    Vec3 size_;
    BodyShape shape_;
    btRigidBody body_;
    unsigned seen_pose_;
    Vec3 seen_velocity_{0}, seen_spin_{0};
};
