/*
 * Copies a randomly picked template to its own place, gives it a random spin and waits, over and
 * over until stopped.
 */
#include "presentation/mesh_particle.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"

Routine MeshParticle::GenerateE() {
    constexpr int kSpinLimit = 30;
    while (true) {
        Object& copy = instantiate(meshPrefab.at(random_int(0, meshPrefab.size())));
        copy.set_position(object().position());
        copy.set_parent(parent);
        copy.set_local_scale(scale);
        copy.require<RigidBody>().angular_velocity =
            Vec3{random_int(0, kSpinLimit), random_int(0, kSpinLimit), random_int(0, kSpinLimit)};
        // Waiting last makes the first copy appear without delay. `delay` is read again each
        // round, so a change counts from the next wait.
        co_await seconds(delay);
    }
}
