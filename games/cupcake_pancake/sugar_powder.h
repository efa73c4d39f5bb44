/*
 * Declares one sugar box for both levels and leaves to hand_on the thing that differs, which is
 * what comes next. The cupcake box starts its manager's move to the stove, and the pancake box
 * shows milkboxGO. SugarPowder itself supplies the tilt, the growing pile and the exit.
 */
#pragma once

#include "games/common/powder_shaker.h"
#include "games/cupcake_pancake/cupcake_manager.h"

// The sugar box: held to pour, then out of the way.
class SugarPowder : public PowderShaker, UsesSound {
public:
    static constexpr Vec3 kUpright{0, 180, 0}, kTipped{0, 180, -50};

    Ref<Object> sugarPowderBowl;  // the pile

private:
    virtual void hand_on() = 0;

    void tip(bool pouring) override;
    void start_pouring() override { start(SugarBoxTiltE()); }
    void grow_heap() override;
    Routine finish() override;
    Routine SugarBoxTiltE() { return pour(0.3f, 0.001f); }
};

class CupCake_SugarPowder : public SugarPowder {
public:
    Ref<CupCake_Manager> _cupCakeManager;

private:
    // Started by name: ToppingManager::messages registers the routine under this same string, so
    // the two must change together.
    void hand_on() override { _cupCakeManager->start("CamFryingPanE"); }
};

class PanCake_SugarPowder : public SugarPowder {
public:
    Ref<Object> milkboxGO;

private:
    void hand_on() override { milkboxGO->show(); }
};
