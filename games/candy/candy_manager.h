#pragma once

#include "engine/core/per_launch.h"
#include "engine/engine.h"

class AppleCollider;
class AppleParent;
namespace candymaker {
class StoveBtn;
}

// Leads three apples from stems to sprinkles. It counts their reports, and cuts between stations behind a fade.
class MANAGER_HalloweenCandy : public Component {
public:
    static inline PerLaunch<bool> isAppleServing{false};  // one is being dipped, so none takes a touch

    Ref<Object> stemRemover;
    Ref<Object> appleTray, appleTrayStartPos, appleTrayStickPos, appleTrayDipPos;
    Ref<Object> potFirstMelted, potSecondMelted, potAfterFirstMeltedPos;
    Ref<Object> bowlFirstMeltedItem, candyBox;
    Ref<Object> plateParent, platePos, sprinkleCollider;
    Ref<Object> cameraGO, cam_initialPos, cam_StovePos, cam_PlatePos;
    std::vector<Ref<AppleCollider>> appleCollider;
    Ref<Object> strawBar, faceBar, plateBar, sprinkleBar;
    Ref<Object> strawDoneBtn, faceDoneBtn, plateDoneBtn, sprinkleDoneBtn, animDoneBtn;
    Ref<candymaker::StoveBtn> _stoveBtn;
    Ref<AppleParent> _appleParent;
    Ref<Object> donePopup, particleFinal, pauseGO;
    Ref<Object> cameraAnimParent;  // carries a disabled RotationTween

    void StrawDoneButton();
    void FaceDoneButton();
    void PlateDoneButton();
    void SprinkleDoneButton();
    void DoneButtonForPopupEnable();
    void FinalDoneButton();
    void messages(Messages& m) override;

private:
    void on_start() override;

    Routine GameplayStartE();
    Routine AllStemRemovedE();
    void StrawAssigned();
    Routine StrawDoneButtonE();
    Routine FirstMeltItemTransferedE();
    void FirstDipCount();
    void AppleFirstDipped() { start(AppleFirstDippedE()); }
    Routine AppleFirstDippedE();
    Routine SecondMeltItemTransferedE() { return bring_to_apples(potSecondMelted); }
    void SecondDipCount();
    void AppleSecondDipped() { start(AppleSecondDippedE()); }
    Routine AppleSecondDippedE();
    void FaceAssignedCount();
    void AllFaceAssigned();
    Routine NowAssignPlateE();
    void PlateAssigned();
    void GameplayEnd();
    Routine GameplayEndE();
    Routine FinalDoneButtonE();

    void CamSwitchWithFade(Ref<Object> station) { start(CamSwitchWithFadeE(station)); }
    Routine CamSwitchWithFadeE(Ref<Object> station);
    // Cuts to the stove, and shows what is to be poured into the pot there.
    Routine go_to_stove(Ref<Object> candy);
    Routine bring_to_apples(Ref<Object> pot);

    bool isGameplayDone = false;
    int strawCount = 0, firstDipCount = 0, secondDipCount = 0, faceAssignedCount = 0;
};
