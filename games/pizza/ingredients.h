// What is dragged over the bowl and pours by itself.
#pragma once

#include "engine/animation/clip_player.h"
#include "engine/tween/tween_component.h"
#include "games/pizza/ingredient_group.h"
#include "games/pizza/uses_pizza_sound.h"

// Stands outside the ingredient group: it is used once, and its own routine moves the recipe on.
class WaterJug : public DragToPour, UsesPizzaSound {
public:
    static constexpr Vec3 kOverBowl{14.8f, -1.85f, 12.47f};
    // The scale the stream grows to in one second; it shrinks back to zero when the jug is turned
    // upright.
    static constexpr float kFullStream = 0.4f;

    Ref<Animator> _anim;
    Ref<Object> liquidDropping;
    Ref<ClipPlayer> _animations;  // of the stream
    Ref<Object> bowlWater;
    Ref<MANAGER_PizzaMaking> _manager;

private:
    bool is_target(const Object& other) const override { return other.name == "Bowl"; }
    Routine CollidedE() override;
};

// Loses its cap as it is picked up, and tips for four seconds.
class CappedBottle : public GroupedIngredient {
public:
    static constexpr float kTilt = 70;

    Ref<Object> cap;
    // The cap's local height. `pick_up` raises it to 0.1, which is 0.045 above this, and
    // `close_up` brings it back.
    float capYPos = 0.055f;  // shut

protected:
    explicit CappedBottle(Vec3 over_bowl) : over_bowl_(over_bowl) {}
    // Called with true as the bottle starts to tip and with false four seconds later, so an
    // override must undo on false what it began on true.
    virtual void flow(bool pouring) = 0;

private:
    void pick_up() override;
    void close_up() override;
    Routine CapDisableE();
    Routine CollidedE() override;

    Vec3 over_bowl_;
};

class YeastBottle : public CappedBottle {
public:
    static constexpr Vec3 kOverBowl{-2, 1.2f, 3.02f};

    Ref<Object> particle;
    // The target's name is a field, so each bottle can be given its own vessel.
    std::string colliderName;

    YeastBottle() : CappedBottle(kOverBowl) {}

private:
    bool is_target(const Object& other) const override { return other.name == colliderName; }
    void flow(bool pouring) override { particle->set_active(pouring); }
};

// Adds a stream and a sound to the common pour, and accepts only an object named "Bowl".
class OliveOil : public CappedBottle, UsesPizzaSound {
public:
    static constexpr Vec3 kOverBowl{-0.93f, 0.78f, 3.02f};
    static constexpr float kFullStream = 2;

    Ref<Object> liquidDropping;
    Ref<ClipPlayer> _animations;

    OliveOil() : CappedBottle(kOverBowl) {}

private:
    bool is_target(const Object& other) const override { return other.name == "Bowl"; }
    void flow(bool pouring) override;
};

class SaltBottle : public GroupedIngredient {
public:
    Ref<Object> particle;
    // It moves the body inside the object, so the shake does not clash with the glides and turns
    // of the object itself.
    Ref<PositionTween> _tweenPosSaltShake;  // on the shaker's body
    Vec3 collidePos{0}, collideRot{0};
    // The length of the shake in seconds, counted after the half-second tilt.
    float animTime = 0;
    std::string colliderName;

private:
    bool is_target(const Object& other) const override { return other.name == colliderName; }
    Routine CollidedE() override;
};
