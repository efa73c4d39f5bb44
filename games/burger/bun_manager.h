/*
 * Declares the bun scene as a chain of steps that outside events call in turn. The short ones swap
 * one ingredient for the next, while the private routines carry the bowl, the tray and the camera
 * between stations.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/ui/slider.h"
#include "games/burger/sub_scene_manager.h"

// A declaration is enough here, since the door is held only through a Ref; the source file
// includes the full type.
class HintedOvenDoor;

// Steps the bun scene: the ingredients, the blender, the rise, the dough balls, the oil and the oven.
class BunMakingManager : public Burger::SubSceneManager {
public:
    static constexpr Vec3 kRisenDough{17, 23, 17};
    // Used both for the growth and for the wait after it, so the two end together.
    static constexpr float kRiseTime = 6;
    static constexpr float kTrayScale = 2;
    static constexpr float kBunHeightOnTray = 0.002f;

    Ref<Object> waterJug, yeast, milk, canolaOil, eggs, sugar, flour, salt;
    Ref<Object> oilSpray;
    Ref<Object> bowl;
    Ref<Object> camInitial, camBlender, camWait1Hour, camDoughToTray, camOilSpray, camOvenBake;
    Ref<Object> bowlBlender, bowlWait1Hour, bowlDoughToTray;
    Ref<Object> blenderMachineGO;
    Ref<Object> bowlDough;
    Ref<Object> trayGO;
    Ref<Object> hintSmallDough;
    std::vector<Ref<BoxCollider>> trayDoughCollider;  // each spot's first child is its bun, the second its dough
    MaterialPtr matCookedBun;
    Ref<Slider> _slider;
    Ref<HintedOvenDoor> _ovenDoor;
    Ref<Object> timerBase, timer;

    void GameStart();
    // Each step must hide what the one before it showed: water shows the yeast, yeast hides it and
    // shows the milk. A new ingredient therefore means changing both of its neighbours.
    void WaterTransfered() { next_tool(waterJug, yeast); }
    void YeastTransfered() { next_tool(yeast, milk); }
    void MilkTransfered() { next_tool(milk, canolaOil); }
    void OilTransfered() { next_tool(canolaOil, eggs); }
    void EggTransfered();
    void SugarTransfered() { next_tool(sugar, flour); }
    void FlourTransfered() { next_tool(flour, salt); }
    void SaltTransfered();
    void BowlDoughMade();
    void NowBakeInOven();
    void BakedTexture();
    // The slider's value is used directly as alpha, so 0.5 shows the cooked look half blended in.
    void SliderValueChange() { matCookedBun->set_color("_Color", {1, 1, 1, _slider->value()}); }
    void BunScaleUp();
    void NextButton() { leave(Burger::kBunScene, "BunMade"); }

    void messages(Messages& m) override;

private:
    void on_start() override;
    void next_tool(Object& used, Object& next);
    Routine MoveTowardsBlenderE();
    Routine FermentDough1HourE();
    Routine SmallDoughTransferedE();
    Routine OilSprayedE();
    Routine BunMadeE();
};
