/*
 * Mirrors the game's bodies and solid colliders into a Bullet world, runs one step there and
 * writes the results back. Free bodies are mirrored first, since a solid collider becomes an
 * obstacle just when its body is not among them. Both kinds are kept from step to step and rebuilt
 * when they no longer fit. Game objects hold the lasting state, so the whole world can be dropped
 * when all bodies are kinematic or the scale changes.
 */
#include "engine/physics/dynamics.h"

#include <unordered_map>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collision_space.h"
#include "engine/physics/simulated_body.h"

namespace {

// Walks the whole subtree, but a collider that answers to another body, such as one nested below,
// is left out.
void collect_solids(const Object& object, const RigidBody& body, std::vector<const Collider*>& solids) {
    for (const auto& component : object.components()) {
        auto* collider = dynamic_cast<const Collider*>(component.get());
        if (collider && collider->is_live() && !collider->is_trigger && collider->body() == &body) {
            solids.push_back(collider);
        }
    }
    for (const auto& child : object.children()) collect_solids(*child, body, solids);
}

}  // namespace

class Dynamics::Simulation {
public:
    explicit Simulation(float world_scale) : scale(world_scale) {
        // Bullet then refreshes the bounds of active bodies alone; SimulatedBody updates those it
        // places by hand.
        physics_.setForceUpdateAllAabbs(false);
        physics_.getSolverInfo().m_numIterations = 6;
    }

    const float scale;

    void forget(const RigidBody& body) { falling_.erase(&body); }

    void step(const std::vector<RigidBody*>& bodies, Vec3 gravity, float time) {
        // Set before the bodies are mirrored, as they copy it. At scale 10 a gravity of -9.81
        // becomes -98.1.
        physics_.setGravity(to_bullet(gravity * scale));
        for (RigidBody* body : bodies) body->kinematic ? forget(*body) : mirror(*body);
        mirror_obstacles();
        // Zero substeps make Bullet advance by exactly this time in one step.
        physics_.stepSimulation(time, 0);
        for (RigidBody* body : bodies) {
            if (!body->kinematic) guarded(body->object(), [&] { falling_.at(body)->write_game(); });
        }
    }

private:
    struct Obstacle {
        std::unique_ptr<SimulatedBody> body;
        unsigned revision = 0;
    };

    void mirror(RigidBody& body) {
        std::unique_ptr<SimulatedBody>& simulated = falling_[&body];
        if (!simulated || !simulated->still_fits()) {
            std::vector<const Collider*> solids;
            collect_solids(body.object(), body, solids);
            simulated = std::make_unique<SimulatedBody>(physics_, scale, body.object(), solids, &body);
        }
        // A new body starts at rest in Bullet; this gives it the velocity the RigidBody holds.
        simulated->read_game();
    }

    void mirror_obstacles() {
        const auto& solids = world().system<CollisionSpace>().solids();
        std::erase_if(obstacles_, [&](const auto& entry) {
            auto solid = solids.find(entry.first);
            bool gone = solid == solids.end() || falling_.contains(solid->second->body);
            // Whatever rested on it must wake while its bounds can still be read.
            if (gone) wake_around(*entry.second.body);
            return gone;
        });
        for (auto [id, record] : solids) {
            if (falling_.contains(record->body)) continue;
            Obstacle& obstacle = obstacles_[id];
            if (obstacle.body && obstacle.revision == record->revision) continue;
            obstacle.revision = record->revision;
            if (!obstacle.body || !obstacle.body->still_fits()) {
                std::vector<const Collider*> alone{record->collider};
                obstacle.body = std::make_unique<SimulatedBody>(physics_, scale, alone[0]->object(), alone, nullptr);
            }
            obstacle.body->read_game();
            wake_around(*obstacle.body);
        }
    }

    void wake_around(const SimulatedBody& obstacle) {
        for (auto& [body, simulated] : falling_) simulated->wake_if_near(obstacle);
    }

    // falling_ and obstacles_ come last so that they are destroyed first: their bodies take
    // themselves out of physics_.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld physics_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::unordered_map<const RigidBody*, std::unique_ptr<SimulatedBody>> falling_;
    std::map<long, Obstacle> obstacles_;
};

Dynamics::Dynamics() = default;
Dynamics::~Dynamics() = default;

void Dynamics::remove(RigidBody& body) {
    std::erase(bodies_, &body);
    if (simulation_) simulation_->forget(body);
}

void Dynamics::step(float time) {
    // Also true of an empty list.
    if (std::ranges::all_of(bodies_, &RigidBody::kinematic)) return simulation_.reset();
    static const PhysicsSettings usual;
    const PhysicsSettings& chosen = settings.empty() ? usual : *settings.back();
    if (!simulation_ || simulation_->scale != chosen.scale) simulation_ = std::make_unique<Simulation>(chosen.scale);
    simulation_->step(bodies_, chosen.gravity, time);
}
