/*
 * Keeps one object and its Bullet body in step. Before a step read_game passes on what the game
 * changed, and afterwards write_game stores the result together with the pose version and
 * velocities it left. The next read compares against these, so the body's own motion is not taken
 * for a move by hand and a resting body can sleep.
 */
#include "engine/physics/simulated_body.h"

#include "engine/physics/bullet_math.h"

namespace {

// Whatever has fallen this far, in Bullet's units, missed everything and may rest.
constexpr float kAbyss = -2000;
// Bullet's own two seconds would keep a shower of sprinkles awake for too long.
constexpr float kSecondsToSleep = 0.4f;

}  // namespace

SimulatedBody::SimulatedBody(btDiscreteDynamicsWorld& physics, float scale, Object& object,
                             const std::vector<const Collider*>& colliders, RigidBody* falling)
    : physics_(physics),
      scale_(scale),
      object_(object),
      falling_(falling),
      size_(object.world_scale()),
      shape_(colliders, object, scale, falling != nullptr),
      body_(falling ? falling->mass : 0, nullptr, shape_.get()),
      seen_pose_(object.pose_version()) {
    // A global of Bullet's, shared by every world.
    gDeactivationTime = kSecondsToSleep;
    body_.setCenterOfMassTransform(object_transform());
    // Bullet multiplies the two sides' values, so obstacles leave them to the falling body.
    body_.setFriction(falling ? falling->friction : 1);
    body_.setRestitution(falling ? falling->bounce : 1);
    if (falling) {
        // Used when there is no collider, so that the body can still spin.
        btVector3 inertia(1, 1, 1);
        if (!colliders.empty()) shape_.get()->calculateLocalInertia(falling->mass, inertia);
        body_.setMassProps(falling->mass, inertia);
        body_.updateInertiaTensor();
        body_.setDamping(falling->drag, falling->angular_drag);
        body_.setAngularFactor(falling->tumbles ? 1 : 0);
    }
    // Last, since Bullet sorts a body into static or moving by its mass as it is added.
    physics_.addRigidBody(&body_);
}

SimulatedBody::~SimulatedBody() { physics_.removeRigidBody(&body_); }

btTransform SimulatedBody::object_transform() const {
    return btTransform(to_bullet(object_.rotation()), to_bullet(object_.position() * scale_));
}

bool SimulatedBody::still_fits() const {
    // The allowance is 1% of the size's length, about 0.017 for (1, 1, 1), so rounding does not
    // cause a rebuild.
    return object_.pose_version() == seen_pose_ ||
           glm::distance(object_.world_scale(), size_) <= glm::length(size_) * 0.01f;
}

void SimulatedBody::read_game() {
    if (std::exchange(seen_pose_, object_.pose_version()) != object_.pose_version()) {
        body_.setCenterOfMassTransform(object_transform());
        // The world does not refresh an inactive body's bounds, which wake_if_near and the
        // broadphase read.
        physics_.updateSingleAabb(&body_);
        body_.activate();
    }
    if (!falling_) return;
    body_.setGravity(falling_->uses_gravity ? physics_.getGravity() : btVector3(0, 0, 0));
    // Passing on unchanged velocities would wake the body every step.
    if (falling_->velocity == seen_velocity_ && falling_->angular_velocity == seen_spin_) return;
    body_.setLinearVelocity(to_bullet(falling_->velocity * scale_));
    body_.setAngularVelocity(to_bullet(falling_->angular_velocity));
    body_.activate();
}

void SimulatedBody::write_game() {
    falling_->velocity = seen_velocity_ = from_bullet(body_.getLinearVelocity()) / scale_;
    falling_->angular_velocity = seen_spin_ = from_bullet(body_.getAngularVelocity());
    // A sleeping body leaves its object's pose alone, so the pose version does not rise.
    if (!body_.isActive()) return;
    const btTransform& pose = body_.getWorldTransform();
    object_.set_position(from_bullet(pose.getOrigin()) / scale_);
    if (falling_->tumbles) object_.set_rotation(from_bullet(pose.getRotation()));
    seen_pose_ = object_.pose_version();
    // At scale 10 this is y below -200 in the scene.
    if (pose.getOrigin().y() < kAbyss) body_.forceActivationState(DISABLE_SIMULATION);
}

void SimulatedBody::wake_if_near(const SimulatedBody& other) {
    const btBroadphaseProxy &mine = *body_.getBroadphaseHandle(), &theirs = *other.body_.getBroadphaseHandle();
    if (TestAabbAgainstAabb2(mine.m_aabbMin, mine.m_aabbMax, theirs.m_aabbMin, theirs.m_aabbMax)) body_.activate();
}
