#pragma once

#include "engine/engine.h"
#include "engine/render/particle_system.h"

// Drops three spinning pieces of a kind, each with a rigid body.
class SprinkleMeshParticle : public Component {
public:
    std::vector<Template> meshPrefab;
    Ref<Object> parent;  // where they appear
    Vec3 scale{1};
    float delay = 0;
    Ref<Object> sprinkleCollider;  // what they land on, and their parent

    void InstantiateSprinkle(int i);

private:
    Routine GenerateE();

    int sprinkleInt = 0;
};

// A burst from the particle systems of a kind.
class SprinkleParticle : public Component {
public:
    struct Kind {
        int first_system, systems, particles;  // from each
    };
    static constexpr std::array<Kind, 5> kKinds{{{0, 2, 10}, {2, 2, 10}, {4, 1, 20}, {5, 1, 20}, {6, 3, 7}}};

    std::array<Ref<ParticleSystem>, 9> _particleSystem;

    void InstantiateParticle(int i);
};
