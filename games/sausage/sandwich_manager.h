#pragma once

#include "engine/animation/animator.h"
#include "games/sausage/loaf.h"
#include "games/sausage/sausage_manager.h"

namespace susuage {

// The sausage sandwich, step by step: each tool's report starts the next one.
class MANAGER_FrankSausageSandwich : public SausageManager {
public:
    Ref<Object> cam_bunSlicePos;
    Ref<Object> bunKnifeSlicePortion;

    Ref<Object> butterParent;
    Ref<Animator> _butterMeltingAnim;
    Ref<Object> sausagePlate, sausage1, sausage2;
    MaterialPtr matCookedSausage;
    Ref<Object> panCollider, plateCollider;

    Ref<Object> sausageToBunPortion, sausagePlateForBun, bunWithSausageParent;
    Ref<Object> vegiesBottomBar;
    Ref<Sausage_BunTop> _bunTop;
    Ref<Object> ketchupBottle, mustardBottle;
    Ref<Object> finalSausageSandwich, doneBtn;

    // In the order of the recipe.
    void BunSliced();
    void ButterTransfered();
    void SausageTransferedToPan();
    void FriesMadeDoneButtonMethod() override;
    void SausageFried();
    void StoveSwitchedOff();
    void SausageTransferedToPlate();
    void AddVegies();
    void BunTopPiecePlaced();
    void KetchupTransfered();
    void MustardTransfered();
    void RecipeDone();
    void DoneButtonMethod();

    // A scene may send these, and nothing follows: the banner is this level's only voice.
    void HintText(const std::string&) {}
    void PlayVoiceText(int) {}

    void messages(Messages& m) override;

private:
    void on_start() override;
    Routine StartBunSlicePortionE();
    Routine StartButterTransferPortionE();
    Routine StoveIgnitedE();
    Routine StartSausageToBunPortionE();
    Routine SausageTransferedToBunE();

    int sausageCount = 0;  // in the pan, and later on the plate
    int vegiesCount = 0;
};

}  // namespace susuage
