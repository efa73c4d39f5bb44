// Melting the chocolate: a tap lowers the spoon, circles stir it, and each piece melts after enough hits.
#pragma once

#include "games/cake/stove_ignitor.h"
#include "games/common/stirring.h"

// Turns the spoon's pivot after the finger, while enabled.
class Cake_SpoonManualMixer : public Component, UsesSound {
public:
    Ref<Object> bowlItemAnchor;

private:
    void on_created() override { bowlItemAnchorTargetRotation = bowlItemAnchor->rotation(); }
    void on_press() override;
    void on_release() override;
    void on_update() override;

    Quat bowlItemAnchorTargetRotation = kNoRotation;
    bool canMove = false;
    Vec3 mouseDownRefPoint{0};  // just below the press
    Vec2 currentPos{0}, previousPos{0};
};

class Cake_WoodenSpoon : public Component, UsesSound {
public:
    static constexpr int kPieces = 15;
    static constexpr Vec3 kInPan{0, 0, -0.0105f};

    bool isPressed = false;
    int count = 0;  // pieces melted
    bool isAllMelted = false;
    Ref<Object> spoonRefrence;
    Ref<Object> chocolateCube;    // shrinks with each melt
    Ref<Object> fullChocolateGO;  // the pool, which grows
    std::vector<Ref<Object>> meltedChocolate;
    Ref<Cake_StoveIgnitor> _cakeStoveIgnitor;
    Ref<Object> stoveOffHint;
    Ref<Cake_SpoonManualMixer> cakeSpoonManualMixture;

    void MeltCount();

private:
    void on_start() override { decreaseAmount = chocolateCube->local_scale().x / kPieces; }
    void on_press() override;
    void on_update() override;
    Routine WoodenSpoonAnimE();
    Routine DisableSpoonE();

    float decreaseAmount = 0;
    Vec3 fullChocolateGOTargetScale{0};
};

// One piece in the pan.
class Cake_MeltingChoclate : public Component {
public:
    Ref<Object> meltedChoclate;
    Ref<Cake_WoodenSpoon> _cakeWoodenSpoon;

private:
    void on_start() override { random = random_int(10, 15); }
    void on_trigger_enter(Object& other) override;

    bool isMelted = false;
    int hitCount = 0;
    int random = 10;  // the hits that it withstands
};
