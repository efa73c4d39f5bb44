/*
 * Declares the steps of the bake and the scene objects they work on. The public methods can be
 * called directly by buttons, holders and tools. The private routines are reached by name through
 * messages() or started by another step, so renaming a registered one means changing its string
 * wherever it is sent.
 */
#pragma once

#include "games/sausage/frying.h"
#include "games/sausage/greasing.h"
#include "games/sausage/grilling.h"
#include "games/sausage/sausage_manager.h"
#include "games/sausage/slicing.h"

namespace susuage {

// The sausage and vegetable bake, step by step. Most steps have a holder, which arms their tools and reports their end.
class MANAGER_OnePotWonder : public SausageManager {
public:
    // Like the base's stations, these are handed to camera_to and must share the camera's parent.
    Ref<Object> cam_sausageSlicePos, cam_BakingTrayGreasing, cam_OvenPos;
    Ref<SausageGrillPortion> _sausageGrillPortion;
    Ref<Object> sausageGrillDoneBtn;
    Ref<Sausage_SlicePortion> _sausageSlicePortion;
    Ref<SausageFryingVegiesPortion> _fryingVegiesPortion;
    Ref<SausageAndVegiesBakingPortion> _sausageAndVegiesBakingPortion;
    Ref<Object> finalRecipeDone, finalDoneBtn;

    // In the order of the recipe.
    void SausageGrillDoneButtonMethod();
    Routine VegiesAndOilTransferedE();
    void FriesMade() override;
    // Reached by message and also from FriesMade; it only passes the news on to the frying holder.
    void VegiesFried() { _fryingVegiesPortion->VegiesFried(); }
    void FriesMadeDoneButtonMethod() override;
    void StoveSwitchedOff();
    void BakingTrayGreased();
    void RecipeDone();
    void FinalDoneButtonMethod();

    void messages(Messages& m) override;

private:
    // Started by name, so it depends on the entry in messages().
    void on_start() override { start("StartSausageGrillE"); }
    Routine StartSausageGrillE();
    Routine SausageGrillDoneE();
    Routine StartSausageSlicePortionE();
    Routine SausageSliceDoneE();
    Routine StartVegiesFryingE();
    Routine StoveIgnitedE();
    Routine NowSwitchedOffStoveE();
    Routine StartSausageAndVegiesBakingPortionE();
    Routine StartBakingPortionE();
    Routine SausageAndVegiesBakedE();
};

}  // namespace susuage
