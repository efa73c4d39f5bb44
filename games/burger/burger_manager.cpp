// The manager's way through the three scenes. The assembly is in burger_assembly.cpp.
#include "games/burger/burger_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_component.h"
#include "engine/ui/canvas.h"
#include "shell/exit.h"
#include "shell/fade.h"
#include "shell/my_constants.h"
#include "shell/scene_names.h"

namespace {
constexpr Vec3 kPresenterGone{-1000, -77, 0};
}  // namespace

// Other objects reach these methods by string alone, such as PattyTransferedE from
// Burger_PattyTransfer and PattyMade from the patty scene as it leaves, so a renamed string must
// change at its sender too.
void BurgerMakingMANAGER::messages(Messages& m) {
    using Self = BurgerMakingMANAGER;
    m.add("GameStart", &Self::GameStart);
    m.add("SwitchToBunMakerE", &Self::SwitchToBunMakerE);
    m.add("BunMade", &Self::BunMade);
    m.add("PattyMade", &Self::PattyMade);
    m.add("BunTopTransfered", &Self::BunTopTransfered);
    m.add("PattyTransferedE", &Self::PattyTransferedE);
    m.add("BunTopTransferAfterPattyE", &Self::BunTopTransferAfterPattyE);
}

void BurgerMakingMANAGER::on_start() {
    exit = find_first<Exit>();
    yPosTopping = kFirstLayer;
    if (SoundController::_instance) Burger::sounds().PlayBurgerBgMusic();
}

// The items' collider comes on last, so they can't be tapped until the bubble (0.4 s) and the
// presenter (0.6 s) are gone.
Routine BurgerMakingMANAGER::GameStartE() {
    resize(speechBubble, Vec3(0), 0.4f);
    co_await seconds(0.4f);
    glide(storyGirl, kPresenterGone, 0.6f);
    co_await seconds(0.6f);
    storyParent->hide();
    bunMakerItems->require<BoxCollider>().enable();
}

// The camera tag, the listener and the level's objects switch together: the main scene gives up
// all three while an added scene runs and takes them back on its return.
void BurgerMakingMANAGER::set_in_front(bool in_front) {
    cameraGO->tag = in_front ? kMainCameraTag : "Untagged";
    cameraGO->require<AudioListener>().set_enabled(in_front);
    thisLevelParent->set_active(in_front);
}

Routine BurgerMakingMANAGER::SwitchToBunMakerE() {
    exit->StopIEnum();
    Fade::_instance->FadeIn();
    co_await seconds(1);
    SwitchScene();
    load_scene_additive(Burger::kBunScene);
}

void BurgerMakingMANAGER::BunMade() {
    ReloadAgain();
    bunMakerItems->hide();
    bunMade->show();
    start(BunMadeE());
    _fade->FadeOut();
}

Routine BurgerMakingMANAGER::BunMadeE() {
    co_await seconds(3);
    _particleSimulate->SimulateStar();
    start(SwitchToPattyMakerE());
}

Routine BurgerMakingMANAGER::SwitchToPattyMakerE() {
    exit->StopIEnum();
    _fade->FadeIn();
    co_await seconds(1);
    // Moved out of sight while the screen is dark; StartBurgerMakingE later slides it in from
    // here.
    bunMade->set_local_position(kOffToTheRight);
    co_await seconds(0.1f);
    SwitchScene();
    load_scene_additive(Burger::kPattyScene);
}

void BurgerMakingMANAGER::PattyMade() {
    ReloadAgain();
    pattyMade->show();
    // The patty scene stores the chosen type plus one, so 1 to 3 pick a meat and any other value
    // shows none.
    const int meat = MyConstants::PATTY_NUMBER;
    if (meat == 1) beef->show();
    if (meat == 2) chicken->show();
    if (meat == 3) steak->show();
    pattyMakerItems->hide();
    start(PattyMadeE());
}

Routine BurgerMakingMANAGER::PattyMadeE() {
    _particleSimulate->SimulateStar();
    co_await seconds(1.5f);
    _fade->FadeOut();
    co_await seconds(3);
    pattyMade->require<PositionTween>().enable();
    co_await seconds(2);
    pattyMade->hide();
    start(StartBurgerMakingE());
}

void BurgerMakingMANAGER::HomeButton() {
    // going_home_ is never cleared, so further taps during the fade can't load the hub twice.
    if (!std::exchange(going_home_, true)) start(homeE());
}

Routine BurgerMakingMANAGER::homeE() {
    _fade->FadeIn();
    co_await seconds(1);
    load_scene(kHubScene);
}

void BunMakerItem::on_press() {
    // The widget test runs first, so a tap caught by a widget leaves canIntract unspent for the
    // next one.
    if (is_pointer_over_widget() || !std::exchange(canIntract, false)) return;
    _manager->object().send(methodToCall);
    Burger::sounds().PlayDoneEffectSound();
}
