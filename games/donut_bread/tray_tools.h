// The tools that go from mould to mould, one press for each.
#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"

class TrayTool : public Component {
public:
    bool canIntract = false;
    Vec3 initialPos{0};              // over the first mould
    std::vector<Vec3> TrayItemsPos;  // over the others
    Vec3 moveAwayPos{0};
    int totalCount = 1;  // the mould that is next, from 1
    Ref<BoxCollider> boxCollider;
    Ref<Object> particle;
    Ref<Object> methodGO, soundGO;
    std::string methodToCall, soundDoneMethod;

    void CanIntract();
    void messages(Messages& m) override { m.add("CanIntract", &TrayTool::CanIntract); }

protected:
    explicit TrayTool(int moulds) : moulds_(moulds) {}
    Vec3 over_mould() const { return totalCount == 1 ? initialPos : TrayItemsPos.at(totalCount - 2); }
    // Counts the mould, and goes on to the next one or leaves.
    Routine next_mould();
    virtual void report();

private:
    Routine ToolEndedE();

    int moulds_;
};

// Greases six places, with a second of spray for each.
class Bread_OilSpray : public TrayTool {
public:
    Vec3 rotateValue{0};
    std::string soundOnMethod, soundOffMethod;
    Ref<Object> _managerDonut;
    std::string ItemTextMethod;
    bool TextCanUse = false;

    Bread_OilSpray() : TrayTool(6) {}

private:
    void on_press() override;
    void on_release() override;
    void report() override;
    Routine ParticleEmitE();
    Routine OilSprayCount() { return next_mould(); }
};

// Drops to a mould and pipes a ring of batter.
class PipingBag : public TrayTool {
public:
    static constexpr Vec3 kRootAtRest{0, 0, -90};

    std::vector<Ref<Object>> DonutsInTray;  // the rings, which grow to scale 1
    Ref<Object> root;                       // the model
    Ref<Animator> PastryMoveAnim;
    const float press_height, release_height;  // local

protected:
    PipingBag(int moulds, float pressed, float released)
        : TrayTool(moulds), press_height(pressed), release_height(released) {}

private:
    void on_press() override;
    void on_release() override;
    void move_to_height(float height);
    Routine ParticleEmitE();
    Routine DonutsCount() { return next_mould(); }
};

class Bread_Pastry : public PipingBag {
public:
    Bread_Pastry() : PipingBag(6, 4.1f, 5.11f) {}
};

class Bread_Pastry_DonutMachine : public PipingBag {
public:
    Bread_Pastry_DonutMachine() : PipingBag(5, 4.96f, 5.36f) {}
};

class Bread_Pastry_ForFry : public PipingBag {
public:
    Bread_Pastry_ForFry() : PipingBag(4, 4.3f, 5.11f) {}
};
