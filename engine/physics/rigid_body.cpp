/*
 * Bodies and settings enlist with Dynamics while enabled.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/dynamics.h"

// Force 10 on mass 2 over 0.02 seconds adds 0.1 to the velocity.
void RigidBody::add_force(Vec3 force) { velocity += force / mass * real_frame_time(); }
void RigidBody::on_enabled() { world().system<Dynamics>().add(*this); }
void RigidBody::on_disabled() { world().system<Dynamics>().remove(*this); }
// Appended, so the latest enabled holds.
void PhysicsSettings::on_enabled() { world().system<Dynamics>().settings.push_back(this); }
void PhysicsSettings::on_disabled() { std::erase(world().system<Dynamics>().settings, this); }
