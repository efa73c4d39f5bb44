/*
 * Runs the candy level as a chain of timed routines: stems, sticks, first pot, second pot, faces,
 * plate, sprinkles, popup. Messages from the apples and other objects, and taps on the done
 * buttons, move it from one stage to the next. Counters hold a stage until three apples have
 * reported. Camera cuts happen behind a fade, and the waits in the routines are matched to the
 * glides and fades they start.
 */
#include "games/candy/candy_manager.h"

#include "engine/tween/tween_component.h"
#include "games/candy/apple.h"
#include "games/candy/candy_sound.h"
#include "games/candy/melting.h"
#include "games/common/moves.h"
#include "shell/exit.h"
#include "shell/fade.h"
#include "shell/level_events.h"
#include "shell/my_constants.h"
#include "shell/scene_names.h"
#include "shell/sound/sound_controller.h"

namespace {

constexpr int kApples = 3;
constexpr float kGlideTime = 0.5f;
constexpr Vec3 kSideBarOut{-250, 0, 0};
// Indexed by variant minus one: variant 1 logs level 4, variant 2 level 8 and variant 3 level 6.
constexpr std::array kLevelOfVariant{4, 8, 6};

void ObjectRepos(Object& go, const Object& pos) { glide(go, pos.position(), kGlideTime, Ease::InOutSine); }

void SideBarIn(Object& bar) {
    candy_sound().PlaySidebarSound();
    glide(bar.show(), Vec3(0), kGlideTime, Ease::InOutBack);
}

// The bar is parked out of the way but not hidden, so it stays active.
void SideBarOut(Object& bar) {
    glide(bar, kSideBarOut, kGlideTime, Ease::InOutBack);
    candy_sound().PlaySidebarSound();
}

}  // namespace

// Senders refer to these strings, some of them through data such as `methodToCall` in
// `AppleFaceChange`, so a renamed entry must be renamed there too.
void MANAGER_HalloweenCandy::messages(Messages& m) {
    using Self = MANAGER_HalloweenCandy;
    m.add("AllStemRemovedE", &Self::AllStemRemovedE);
    m.add("StrawAssigned", &Self::StrawAssigned);
    m.add("FirstMeltItemTransferedE", &Self::FirstMeltItemTransferedE);
    m.add("FirstDipCount", &Self::FirstDipCount);
    m.add("AppleFirstDipped", &Self::AppleFirstDipped);
    m.add("SecondMeltItemTransferedE", &Self::SecondMeltItemTransferedE);
    m.add("SecondDipCount", &Self::SecondDipCount);
    m.add("AppleSecondDipped", &Self::AppleSecondDipped);
    m.add("FaceAssignedCount", &Self::FaceAssignedCount);
    m.add("PlateAssigned", &Self::PlateAssigned);
}

void MANAGER_HalloweenCandy::on_start() {
    // The flag is static and outlives this object. Left set by a level that ended in the middle of
    // a dip, it would keep the apples from being dragged.
    isAppleServing = false;
    start(GameplayStartE());
    SoundController::_instance->StopBgMusic();
    candy_sound().PlayBgMusic();
}

// Callers start this without awaiting it and count their own half second, so the cut falls due as
// they go on to lift the fade. Changing the wait here means changing theirs.
Routine MANAGER_HalloweenCandy::CamSwitchWithFadeE(Ref<Object> station) {
    Fade::_instance->FadeInFast();
    co_await seconds(0.5f);
    cut_to_station(cameraGO, station);
}

Routine MANAGER_HalloweenCandy::go_to_stove(Ref<Object> candy) {
    CamSwitchWithFade(cam_StovePos);
    co_await seconds(0.5f);
    Fade::_instance->FadeOutFast();
    co_await seconds(0.5f);
    candy->show();
}

Routine MANAGER_HalloweenCandy::bring_to_apples(Ref<Object> pot) {
    co_await seconds(0.1f);
    CamSwitchWithFade(cam_initialPos);
    // The tray begins to move while the fade is closing over the scene.
    ObjectRepos(appleTray, appleTrayDipPos);
    co_await seconds(0.5f);
    Fade::_instance->FadeOutFast();
    // Both pots use this one spot; the first has been sent away before the second is brought here.
    ObjectRepos(pot, potAfterFirstMeltedPos);
    co_await seconds(0.5f);
    // The pot's collider comes on after its half-second glide, and the apples are armed at the
    // same moment. This runs once for each pot, since a drop disarms the apple.
    pot->require<PotParent>().EnableCollider();
    for (AppleCollider& apple : appleCollider) apple.CanDip();
}

Routine MANAGER_HalloweenCandy::GameplayStartE() {
    cut_to_station(cameraGO, cam_initialPos);
    co_await seconds(1);
    ObjectRepos(appleTray, appleTrayStartPos);
    co_await seconds(0.5f);
    stemRemover->show();
}

Routine MANAGER_HalloweenCandy::AllStemRemovedE() {
    debug_log("All Stem Removed");
    ObjectRepos(appleTray, appleTrayStickPos);
    for (AppleCollider& apple : appleCollider) apple.EnableCollider();
    co_await seconds(1);
    SideBarIn(strawBar);
}

void MANAGER_HalloweenCandy::StrawAssigned() {
    // Each apple reports its first stick only, so the button appears once all three have one.
    // Sticks can still be changed until it is pressed.
    if (++strawCount >= kApples) strawDoneBtn->show();
}

void MANAGER_HalloweenCandy::StrawDoneButton() {
    start(StrawDoneButtonE());
    candy_sound().PlayDoneEffectSound();
}

Routine MANAGER_HalloweenCandy::StrawDoneButtonE() {
    strawDoneBtn->hide();
    debug_log("StrawAssigned");
    SideBarOut(strawBar);
    co_await seconds(0.5f);
    potFirstMelted->show();
    co_await go_to_stove(bowlFirstMeltedItem);
}

Routine MANAGER_HalloweenCandy::FirstMeltItemTransferedE() {
    // Started and not awaited, so the log line comes at 0.6 seconds while the pot is still on its
    // way.
    start(bring_to_apples(potFirstMelted));
    co_await seconds(0.6f);
    debug_log("FirstMeltItemTransferedE");
}

void MANAGER_HalloweenCandy::FirstDipCount() {
    if (++firstDipCount >= kApples) AppleFirstDipped();
}

Routine MANAGER_HalloweenCandy::AppleFirstDippedE() {
    debug_log("FirstDipped");
    // The same stove button serves both pots, so it is reset before the second round at the stove.
    _stoveBtn->ResetBool();
    potFirstMelted->require<PotParent>().MoveAway();
    potSecondMelted->show();
    co_await seconds(0.1f);
    co_await go_to_stove(candyBox);
}

void MANAGER_HalloweenCandy::SecondDipCount() {
    if (++secondDipCount >= kApples) AppleSecondDipped();
}

Routine MANAGER_HalloweenCandy::AppleSecondDippedE() {
    debug_log("SecondDipped");
    _stoveBtn->ResetBool();
    potSecondMelted->require<PotParent>().MoveAway();
    co_await seconds(0.5f);
    // Faces are put on where the sticks were, so the tray returns to that place and the camera
    // stays.
    ObjectRepos(appleTray, appleTrayStickPos);
    SideBarIn(faceBar);
}

void MANAGER_HalloweenCandy::FaceAssignedCount() {
    if (++faceAssignedCount >= kApples) AllFaceAssigned();
}

void MANAGER_HalloweenCandy::AllFaceAssigned() {
    faceDoneBtn->show();
    debug_log("AllFaceAssigned");
}

void MANAGER_HalloweenCandy::FaceDoneButton() {
    faceDoneBtn->hide();
    SideBarOut(faceBar);
    debug_log("NowChangePlate");
    // The apples' part is over: their colliders go off before they are moved to the plate.
    for (AppleCollider& apple : appleCollider) apple.DisableCollider();
    start(NowAssignPlateE());
    candy_sound().PlayDoneEffectSound();
}

Routine MANAGER_HalloweenCandy::NowAssignPlateE() {
    co_await seconds(0.5f);
    CamSwitchWithFade(cam_PlatePos);
    co_await seconds(0.5f);
    plateParent->show();
    co_await seconds(0.1f);
    // The apples join the plate first and are posed afterwards, so the pose holds under the new
    // parent. Both happen before the fade lifts, which hides the jump.
    _appleParent->object().set_parent(plateParent);
    co_await seconds(0.2f);
    _appleParent->AdjustPositon();
    co_await seconds(0.3f);
    Fade::_instance->FadeOutFast();
    co_await seconds(0.5f);
    ObjectRepos(plateParent, platePos);
    co_await seconds(0.5f);
    SideBarIn(plateBar);
}

void MANAGER_HalloweenCandy::PlateAssigned() {
    debug_log("PlateAssigned");
    plateDoneBtn->show();
}

void MANAGER_HalloweenCandy::PlateDoneButton() {
    plateDoneBtn->hide();
    // The plate's own collider gives way to the one for sprinkles, so the two are not active
    // together.
    plateParent->require<BoxCollider>().disable();
    sprinkleCollider->show();
    SideBarOut(plateBar);
    SideBarIn(sprinkleBar);
    sprinkleDoneBtn->show();
    candy_sound().PlayDoneEffectSound();
}

void MANAGER_HalloweenCandy::SprinkleDoneButton() {
    SideBarOut(sprinkleBar);
    sprinkleDoneBtn->hide();
    candy_sound().PlayDoneEffectSound();
    animDoneBtn->show();
    // The camera must hang under the turning parent before the tween is enabled, or it would not
    // be carried round.
    cameraGO->set_parent(cameraAnimParent);
    cameraAnimParent->require<RotationTween>().enable();
    particleFinal->show();
}

void MANAGER_HalloweenCandy::DoneButtonForPopupEnable() {
    // Hiding the button keeps a second tap from running the ending and logging the level twice.
    animDoneBtn->hide();
    GameplayEnd();
}

void MANAGER_HalloweenCandy::GameplayEnd() {
    start(GameplayEndE());
    const int variant = MyConstants::CATEGORY_INT;
    // The completion is logged at once, not after the popup's 2.3-second delay. A variant outside
    // 1 to 3 logs nothing instead of reading past the table.
    if (variant >= 1 && variant <= std::ssize(kLevelOfVariant)) log_level_completed(kLevelOfVariant[variant - 1]);
}

Routine MANAGER_HalloweenCandy::GameplayEndE() {
    pauseGO->hide();
    Exit::stopAtLoading = true;
    candy_sound().PlayWeldoneButtonTapSound();
    co_await seconds(0.3f);
    debug_log("GameplayEnd");
    co_await seconds(2);
    donePopup->show();
    candy_sound().PlaySidebarSound();
}

void MANAGER_HalloweenCandy::FinalDoneButton() {
    // The button stays in view, so the flag makes later taps do nothing and the hub is loaded
    // once.
    if (std::exchange(isGameplayDone, true)) return;
    start(FinalDoneButtonE());
    candy_sound().PlayFinalDoneButtonSound();
}

Routine MANAGER_HalloweenCandy::FinalDoneButtonE() {
    co_await seconds(1);
    // Loading goes on in the background while the fade covers the scene.
    load_scene_async(kHubScene);
    Fade::_instance->FadeIn();
}
