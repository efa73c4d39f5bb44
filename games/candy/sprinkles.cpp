/*
 * Makes the sprinkles of a chosen kind, either as solid pieces dropped one by one or as a burst of
 * particles.
 */
#include "games/candy/sprinkles.h"

#include "engine/physics/rigid_body.h"
#include "games/candy/candy_sound.h"

void SprinkleMeshParticle::InstantiateSprinkle(int i) {
    sprinkleInt = i;
    start("GenerateE", GenerateE());
    candy_sound().PlaySprinkleSound();
}

Routine SprinkleMeshParticle::GenerateE() {
    constexpr int kPieces = 3, kSpinLimit = 30;
    for (int i = 0; i < kPieces; ++i) {
        // The index is read anew for each piece, and `at` throws when no prefab has it.
        Object& piece = instantiate(meshPrefab.at(sprinkleInt), parent).set_local_position(Vec3(0));
        // The scale set below is therefore relative to sprinkleCollider, not to the object where
        // the piece appeared.
        piece.set_parent(sprinkleCollider);
        Vec3& spin = piece.set_local_scale(scale).require<RigidBody>().angular_velocity;
        for (int axis = 0; axis < 3; ++axis) spin[axis] = random_int(0, kSpinLimit);
        co_await seconds(delay);
    }
}

void SprinkleParticle::InstantiateParticle(int i) {
    if (i < 0 || i >= std::ssize(kKinds)) return;
    // Kind 4 is {6, 3, 7}: systems 6, 7 and 8 emit 7 particles each, 21 in all. The table's ranges
    // must stay inside the nine entries of _particleSystem.
    const Kind& kind = kKinds[i];
    for (int system = 0; system < kind.systems; ++system)
        _particleSystem[kind.first_system + system]->emit(kind.particles);
}
