#pragma once

#include "engine/render/particle_system.h"
#include "games/burger/bun_manager.h"
#include "games/common/drag_to_drop.h"

// Dragged to each of the four dough balls in turn, it gives each three puffs.
class Burger_OilSpray : public DragToPour {
public:
    static constexpr float kAsideX = 1.7f;
    static constexpr Vec3 kTipped{0, 0, 64.4f};  // over a ball

    Ref<BunMakingManager> _manager;
    Ref<BoxCollider> boxCollider;
    Ref<ParticleSystem> oilParticle;
    Ref<Object> parent;  // its own, between balls

private:
    void follow() override { finger.carry_above(object(), returningPos.y); }
    bool is_target(const Object& other) const override { return other.tag == "SmallDough"; }
    void drop_on(Object& spot) override;
    Routine CollidedE() override;

    int collideCount = 0;
};
