#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/material.h"
#include "games/common/finger_drag.h"

namespace susuage {

// Browns the sausages as its animation raises `alpha`, and reports when they are done.
class SausageGrillPortion : public Component {
public:
    MaterialPtr matCookedSausage;
    float alpha = 0;
    Ref<Animator> _anim;
    bool canIntract = false;
    Ref<Object> _manager;
    std::string methodToCall;
    Ref<Object> sausage1, sausage2;

    void CanIntract();
    void SausageFried();

private:
    void on_start() override { matCookedSausage->color = {1, 1, 1, 0}; }
    void on_update() override;
};

// A sausage that a finger pushes round the grill, just for fun.
class Sausage_SausageGrill : public Component {
public:
    static constexpr Vec2 kNearLeft{-0.5f, 19.7f}, kFarRight{7.5f, 23};  // world x and z

    bool canMove = false;
    Vec3 returningPos{0};  // only its height counts, in the world

    void CanIntract() { canMove = true; }
    void messages(Messages& m) override { m.add("CanIntract", &Sausage_SausageGrill::CanIntract); }

private:
    void on_update() override;
    void on_press() override;
    void on_drag() override;

    FingerDrag finger_;
    bool held_ = false;
};

// Shows the glow that an animation writes into `alpha`.
class Sausage_CoalBurning : public Component {
public:
    MaterialPtr matCoal;
    float alpha = 0;

private:
    void on_update() override { matCoal->color = {1, 1, 1, alpha}; }
};

}  // namespace susuage
