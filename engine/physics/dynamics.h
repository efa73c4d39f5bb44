#pragma once

#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"

// Lets the bodies fall. Bullet's world exists only while some body is free to.
class Dynamics : public System {
public:
    Dynamics();
    ~Dynamics() override;

    std::vector<PhysicsSettings*> settings;  // the last one holds

    void add(RigidBody& body) { bodies_.push_back(&body); }
    void remove(RigidBody& body);
    void step(float time);

private:
    class Simulation;

    std::vector<RigidBody*> bodies_;
    std::unique_ptr<Simulation> simulation_;
};
