// The bun's poured ingredients. Each is dragged to the bowl, pours by itself, steps aside and reports.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/tween/tween_component.h"
#include "games/burger/bun_manager.h"
#include "games/common/drag_to_drop.h"

namespace Burger {

// CollidedE fixes the sequence and its timing; a subclass has to supply a stream and a report, and
// overrides the other hooks where it needs them.
class PourTool : public DragToPour {
public:
    // What differs from tool to tool. Salt's {1.04, 135.11, 4, false} pours at x 1.04, turned
    // 135.11 about z, for 4 s with the sugar sound. The time includes the half second spent
    // tipping.
    struct Pour {
        float x;     // of the pouring pose
        float tilt;  // about z
        float time;
        bool is_liquid;

        // Height and depth are the same for all tools, so x alone sets them apart.
        constexpr Vec3 place() const { return {x, -0.226f, 0.9713f}; }
    };

    const Pour pour;
    Ref<BunMakingManager> _manager;

protected:
    explicit PourTool(const Pour& how) : pour(how) {}

private:
    // In the order in which they happen.
    virtual ParticleSystem& stream() = 0;
    // Called once the stream is shown and the tool has begun to tip.
    virtual void pour_begins() {}
    virtual void pour_ends() {}
    // Called a second after pour_ends, when the tool has straightened and its stream has been
    // stopped.
    virtual void upright_again() {}
    // Awaited between the return and the step aside, so an override decides how long the tool
    // stays at its place.
    virtual Routine back_at_rest();
    virtual void report() = 0;

    // Matched by object name, so the bowl's object must keep this one.
    bool is_target(const Object& other) const override { return other.name == "Bowl"; }
    Routine CollidedE() override;
};

// Its cap comes off whenever it is picked up.
class CappedPourTool : public PourTool {
public:
    Ref<Object> boxCap;
    Ref<Object> moveableParent, capMoveT;      // the cap's parent and place while it is off
    Ref<Object> stationaryParent, capStaionT;  // and while it is on

protected:
    using PourTool::PourTool;
    Routine back_at_rest() override;

private:
    void pick_up() override;
    void let_go() override;
    void seat_cap();
};

}  // namespace Burger

// Besides its stream it tilts the water inside the jug, and shows the bowl's water as the pour
// begins.
class Burger_WaterJug : public Burger::PourTool {
public:
    static constexpr Pose kWaterAtRest{{-0.0438f, 0.0073f, -0.006f}, {0, -90, 0}};

    Ref<Object> bowlWater, jugWater;
    Ref<ParticleSystem> waterParticle;

    Burger_WaterJug() : PourTool({1.113f, 45.11f, 5, true}) {}

private:
    ParticleSystem& stream() override { return waterParticle; }
    void pour_begins() override;
    void pour_ends() override;
    // Leaves out the 0.7 s rest: the jug steps aside as soon as it is back.
    Routine back_at_rest() override { co_return; }
    void report() override { _manager->WaterTransfered(); }
};

class Burger_Yeast : public Burger::CappedPourTool {
public:
    Ref<ParticleSystem> yeastParticle;

    Burger_Yeast() : CappedPourTool({1.07f, 45.11f, 4, false}) {}

private:
    ParticleSystem& stream() override { return yeastParticle; }
    Routine back_at_rest() override;
    void report() override { _manager->YeastTransfered(); }
};

// The milk, and the oil too.
class Burger_MilkBox : public Burger::CappedPourTool {
public:
    Ref<Object> bowlMilk;
    Ref<ParticleSystem> waterParticle;
    // Sent to the manager's object after the tool has stepped aside. It is data because one class
    // serves more than one ingredient.
    std::string methodToCall;

    Burger_MilkBox() : CappedPourTool({1.113f, 65.11f, 5, true}) {}

private:
    ParticleSystem& stream() override { return waterParticle; }
    void pour_begins() override { bowlMilk->show(); }
    void report() override { _manager->object().send(methodToCall); }
};

// The plain case, which adds nothing to the sequence but a stream and a report.
class Burger_Sugar : public Burger::PourTool {
public:
    Ref<ParticleSystem> yeastParticle;

    Burger_Sugar() : PourTool({1.1f, 45.11f, 4, false}) {}

private:
    ParticleSystem& stream() override { return yeastParticle; }
    void report() override { _manager->SugarTransfered(); }
};

class Burger_FlourBag : public Burger::PourTool {
public:
    Ref<Object> flourPowderInBowl;
    Ref<ParticleSystem> yeastParticle;

    Burger_FlourBag() : PourTool({1.1f, 45.11f, 5, false}) {}

private:
    ParticleSystem& stream() override { return yeastParticle; }
    // The flour in the bowl appears as the bag starts to tip, not after the five seconds.
    void pour_begins() override { flourPowderInBowl->show(); }
    void report() override { _manager->FlourTransfered(); }
};

class Burger_Salt : public Burger::PourTool {
public:
    Ref<PositionTween> _tweenPosSaltChild;  // the shaking
    Ref<ParticleSystem> yeastParticle;

    Burger_Salt() : PourTool({1.04f, 135.11f, 4, false}) {}

private:
    // Looked up here because upright_again uses it in the middle of the pour.
    void on_start() override { exit = find_first<Exit>(); }
    ParticleSystem& stream() override { return yeastParticle; }
    // The shaking lasts as long as the pour, four seconds, until pour_ends.
    void pour_begins() override { _tweenPosSaltChild->enable(); }
    void pour_ends() override { _tweenPosSaltChild->disable(); }
    void upright_again() override { exit->StopIEnum(); }
    void report() override { _manager->SaltTransfered(); }

    Ref<Exit> exit;
};
