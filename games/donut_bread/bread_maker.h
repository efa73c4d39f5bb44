/*
 * Declares the director of the bread level and the stations, props and baking slider that its
 * steps share. Pairs such as DoughRising and DoughRisingE are a plain method that returns at once
 * and the routine that it starts, so the step runs on after the call.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

// Leads the loaf: pouring, mixing, rising, greasing and baking.
class MANAGER_BreadMaker : public Component {
public:
    // GreaseLoafPanE and BakingDoneE use camDoughRisePos again, so that station has to suit the
    // pan as well as the dough.
    Ref<Object> cameraGO, cam_initialTransferPos, camDoughMixerPos, camDoughRisePos, camBakingPos;
    Ref<Object> bowlGO, bowlDoughMixer, bowlDoughRise;
    // The pan stands at breadInitialPos for greasing, then at breadBakingInitialPos, slides to
    // breadBakingPos and comes back to breadInitialPos when baked.
    Ref<Object> loafPan, breadInitialPos, breadBakingInitialPos, breadBakingPos;
    Ref<Object> timerGO;
    // Gains 0.01 on each of the 100 rising steps, so it has to start empty to end exactly full.
    Ref<Image> imgOfTimerFill;
    Ref<Object> doughToRise;  // its y scale grows by 0.5
    Ref<Object> bread;
    MaterialPtr matLoafBaked;
    // Its value goes unchanged to set_browning.
    Ref<Slider> sliderLoafBake;
    Ref<Animator> _animSliderBaking;
    Ref<Object> oilSpray, flourBag, mixerTop;

    void StartGameplay();
    void AllIngredientsTransfered();
    void BowlDoughMade();
    void DoughRising() { start(DoughRisingE()); }
    void GreaseLoafPan() { start(GreaseLoafPanE()); }
    Routine OilSprayedE();
    void Baking() { start(BakingE()); }
    Routine StartBakingE();
    void LoafBakeSliderValueChange();
    void BakingDone() { start(BakingDoneE()); }
    void GameplayEnd() { start(GameplayEndE()); }
    void messages(Messages& m) override;

private:
    void on_start() override;
    void cut_to(Object& station);
    Routine ToMixerE();
    Routine DoughRisingE();
    Routine GreaseLoafPanE();
    Routine BakingE();
    Routine BakingDoneE();
    Routine GameplayEndE();
};
