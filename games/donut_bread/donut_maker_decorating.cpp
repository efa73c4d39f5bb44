/*
 * Leads from the decorated donuts to the closing scene. Done buttons drive it: each press hides
 * its button and changes the side bar, from textures to sprinkles to boxes, and the last brings up
 * the end button. DoneTextureTopping is a shorter way that goes from the textures straight to the
 * end.
 */
#include "games/donut_bread/donut_maker.h"
#include "games/donut_bread/gameplay_selection.h"
#include "games/donut_bread/kitchen_steps.h"
#include "shell/level_events.h"

namespace {

constexpr int kCharacters = 5;

// The new bar starts 0.5 seconds late, just as the old one has finished leaving, so the two do not
// cross.
void swap_side_bars(Object& leaving, Object& coming) {
    glide(leaving, kSideBarHidden, 0.5f);
    glide(coming, kSideBarShown, 0.5f, Ease::Linear, 0.5f);
}

// Logs by the chosen path: an oven game counts as level 5. There is no default, so a new path
// needs its own case or nothing is logged.
void log_completion() {
    using Path = gameplay_selection::DonutGP_Type;
    switch (gameplay_selection::_DonutGPType.get()) {
        case Path::oven: return log_level_completed(5);
        case Path::machine: return log_level_completed(7);
        case Path::fry: return log_level_completed(10);
    }
}

}  // namespace

void MANAGER_DonutMaker::ToppingFlavour() {
    AddFlavoursOnDonutMethod();
    donutTextureSidebar->send("CanIntract");
}

void MANAGER_DonutMaker::TexturedoneBtnPress() {
    doneToppingButton->hide();
    swap_side_bars(sideBarTextures, sideBarSprinkles);
    AddToppingsOnDonutMethod();
}

void MANAGER_DonutMaker::SprinklesDoneAppear() {
    doneSprinkleButton->show();
    start(disablePlateParticles());
}

Routine MANAGER_DonutMaker::disablePlateParticles() {
    co_await seconds(1.5f);
    set_all_active(plateDonutParticles, false);
}

void MANAGER_DonutMaker::SprinkleDoneBtnPress() {
    doneSprinkleButton->hide();
    swap_side_bars(sideBarSprinkles, sideBarbox);
    SelectBoxForDonutMethod();
    glide_to(cam_box_TablePos);
}

void MANAGER_DonutMaker::DoneTextureTopping() {
    doneToppingButton->hide();
    donutTextureSidebar->send("DoneTextureChange");
    GameplayEnd();
}

void MANAGER_DonutMaker::boxDoneBtnPress() {
    doneBoxButton->hide();
    glide(sideBarbox, kSideBarHidden, 0.5f);
    GameEndBtn->show();
}

void MANAGER_DonutMaker::GameplayEnd() {
    glide_to(cam_finalPos);
    start(GameplayEndE());
}

Routine MANAGER_DonutMaker::GameplayEndE() {
    chefEnable.at(random_int(0, kCharacters))->show();
    cameraGO->require<Animator>().enable();
    finalParticle->show();
    // Logged before the wait, so the level counts even if the player leaves during those two
    // seconds.
    log_completion();
    co_await seconds(2);
    doneParent->show();
    donut_sounds().PlayGoodJobSound();
}
