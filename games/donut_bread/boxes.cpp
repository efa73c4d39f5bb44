/*
 * Shows the box that the player picks, then moves the donuts into it one at a time until it is
 * full. boxesSelected slides the plate aside, and boxesAppear opens the lid and arms the donuts
 * and the drop zone. Each donut that lands comes in through donutMoveBoxesAnim, and the third one
 * clears the plate away and ends the level.
 */
#include "games/donut_bread/boxes.h"

#include "games/donut_bread/donut_maker.h"
#include "games/donut_bread/kitchen_steps.h"
#include "shell/sound/sound_controller.h"

namespace {

constexpr int kDonutsInBox = 3;

}  // namespace

void SideBarBoxesSelected::boxesSelected(int index) {
    // The flag clears 1.7 seconds later (0.6 + 0.5 + 0.5 + 0.1); taps in between are dropped so
    // that two choices do not run together.
    if (std::exchange(isBoxSelected, true)) return;
    boxesParent->show();
    glide(finalDonutPlate, kPlateBesideBox, 0.5f);
    start(boxesAppear(index));
}

Routine SideBarBoxesSelected::boxesAppear(int index) {
    // The lid may stand open from an earlier choice, so it is closed before the box is shown.
    boxesAnchor.at(index)->set_local_angles(Vec3(0));
    co_await seconds(0.6f);
    show_only(boxes, index);
    co_await seconds(0.5f);
    turn(boxesAnchor.at(index), rotateVector.at(index), 0.5f);
    co_await seconds(0.5f);
    // The donuts and the drop zone wake only once the lid has had its half second to open.
    send_to_all(donutReadyForDragInBox, "canInteract");
    boxesParent->require<BoxCollider>().enable();
    if (!std::exchange(isOnce, true)) _managerDonut->DonutTransferToBoxMethod();
    co_await seconds(0.1f);
    isBoxSelected = false;
}

void DonutBoxesSelect::ObjectPointerDown(int index) {
    _sidebarBoxesSelected->boxesSelected(index);
    SoundController::_instance->PlayButtonTapSound();
}

Routine DonutBoxesSelect::VideoShownE() {
    co_await seconds(0.5f);
    videoIcon->hide();
}

void Boxes_Donut_Manager::donutMoveBoxesAnim(Object& donut) {
    glide(boxSideBar, kSideBarHidden, 0.5f);
    // Done before the glide starts, because the slots are places within this parent.
    donut.set_parent(DonutInBoxesParent);
    send_to_children(plateDonutParent, "disableCanInteract");
    start(donutMoveBoxesAnimE(donut));
}

Routine Boxes_Donut_Manager::donutMoveBoxesAnimE(Ref<Object> donut) {
    co_await seconds(0.2f);
    // The count is raised only further down, so the three donuts take slots 0, 1 and 2.
    glide(donut, donutsArrayPos_Boxes.at(DonutCountInBoxes), 0.3f);
    co_await seconds(1);
    if (++DonutCountInBoxes < kDonutsInBox) {
        send_to_children(plateDonutParent, "canInteract");
        // A landed donut leaves this flag set, so the next one cannot be picked up until it is
        // cleared here.
        donutStartMoveToBox = false;
        co_return;
    }
    send_to_all(Boxes_donuts, "disableCanInteract");
    donutBoxColl->require<BoxCollider>().disable();
    glide(finalDonutPlate, kPlateAway, 0.3f);
    co_await seconds(0.32f);
    finalDonutPlate->hide();
    glide(object(), kFullBoxPlace, 0.3f);
    co_await seconds(0.5f);
    // Reached only when the plate is hidden and the full box has finished its 0.3 second glide.
    _managerDonut->GameplayEnd();
    donutStartMoveToBox = false;
}
