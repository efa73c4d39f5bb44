#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "games/common/finger_drag.h"

namespace susuage {

class Sausage_OvenDoor;

// Arms the spray and, once the tray is greased, fills it behind a fade.
class SausageAndVegiesBakingPortion : public Component {
public:
    Ref<Object> oilSpray, oilSprayCollider;
    Ref<Object> sausageAndVegies;
    Ref<Sausage_OvenDoor> _ovenDoor;
    Ref<Object> _manager;

    void CanIntract();
    void OilGreased();
    void messages(Messages& m) override { m.add("OilGreased", &SausageAndVegiesBakingPortion::OilGreased); }

private:
    Routine OilGreasedE();
};

// Sprays while it is held. Only entering the grease zone sets the coverage going, so it must rest outside it.
class Sausage_OilSpray : public Component {
public:
    static constexpr const char* kZoneName = "OilGreaseCollider";
    static constexpr Vec2 kNearLeft{-9.5f, -5}, kFarRight{-4.5f, -2.5f};  // world x and z
    static constexpr Vec3 kResting{0, -165, 0}, kSpraying{53, -43, 0};

    bool canMove = false;
    Vec3 returningPos{0}, moveAwayPos{0};
    float yMin = 0;
    Ref<ParticleSystem> _ps;
    bool isDone = false;
    Ref<Object> _manager;
    float oilSprayAmount = 0;
    Ref<Animator> _anim;  // raises `oilSprayAmount`, and ends with the event "OilGreased"
    Ref<Object> barGO;
    Ref<Image> fillBar;
    bool isMouseDown = false;

    void CanIntract();
    void OilGreased();
    void messages(Messages& m) override;

private:
    void on_update() override;
    void on_press() override;
    void on_drag() override;
    void on_release() override;
    void on_trigger_enter(Object& other) override;
    void on_trigger_exit(Object& other) override;
    Routine OilGreasedDoneE();

    FingerDrag finger_;
};

}  // namespace susuage
