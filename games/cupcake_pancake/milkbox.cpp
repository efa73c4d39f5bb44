/*
 * Takes the milk carton from its entrance to the end of its pour. `MilkboxE` sets the scene and
 * then opens the way for the finger through `canTransferMixture`; touching the bowl closes it
 * again and starts `MilkTransferAnimE`, which ends by sending the manager on to the frying pan.
 */
#include "games/cupcake_pancake/milkbox.h"

#include "games/common/moves.h"

namespace {

constexpr float kDragFloor = -0.33f;

}  // namespace

Routine PanCake_Milkbox::MilkboxE() {
    glide_to_station(cameraGO, camForMilkbox, 0.4f, Ease::InOutCirc);
    co_await seconds(0.4f);
    glide(measuringTool, measuringToolReturnPos->local_position(), 0.7f, Ease::InOutCirc);
    // This is shorter than the tool's glide of 0.7 s, so the bowl starts to come in while the tool
    // is still leaving.
    co_await seconds(0.45f);
    glide(bowlGO, bowlForMilk->local_position(), 0.6f, Ease::InOutCirc);
    milkBoxCollider->show();
    myTweenPos->enable();
    co_await seconds(0.6f);
    // Presses count only now, 1.45 s after the start, when the bowl has arrived.
    canTransferMixture = true;
}

void PanCake_Milkbox::on_press() {
    if (!canTransferMixture) return;
    drag_.grab(object());
    // Only the first press gets past this line to take the cap off; later ones just grab the
    // carton.
    if (!std::exchange(isFirstTap, false)) return;
    tweenOfCap->enable();
    call_later("DestroyCap", 1.5f, [this] { capMilkbox->destroy(); });
}

void PanCake_Milkbox::on_drag() {
    // A finger that came down before its turn has no grip, and would pull it toward the camera with its cap on.
    if (canTransferMixture && !isFirstTap) drag_.lure_above(object(), kDragFloor);
}

void PanCake_Milkbox::on_release() {
    if (canTransferMixture) glide(object(), myTweenPos->to, 0.5f, Ease::OutSine);
}

void PanCake_Milkbox::on_trigger_enter(Object& other) {
    if (other.tag != "BowlMilkBox" || !canTransferMixture) return;
    // Cleared first, this makes the drag and release handlers do nothing, so a finger that is
    // still down can't pull the carton out of its pour, and a second touch can't start another.
    canTransferMixture = false;
    start(MilkTransferAnimE());
    milkBoxCollider->hide();
}

Routine PanCake_Milkbox::MilkTransferAnimE() {
    co_await seconds(0.1f);
    glide(object(), milkAnim->position(), 0.5f, Ease::InOutCirc);
    co_await seconds(0.5f);
    glide_to_station(cameraGO, camForMilkAnim, 0.6f, Ease::InOutCirc);
    co_await seconds(0.6f);
    turn(object(), milkAnim->local_angles(), 0.5f, Ease::InOutCirc);
    // The milk starts 0.3 s into a turn of 0.5 s, so it runs before the carton is fully tipped.
    co_await seconds(0.3f);
    soundController().PlayLiquidTransfer();
    liquidDrop->show();
    co_await seconds(1);
    bowlMilk->show();
    co_await seconds(4);
    _animations->play("Take 0010");
    co_await seconds(0.5f);
    soundController().StopLiquidTransferSound();
    liquidDrop->hide();
    glide_and_turn(object(), myTweenPos->to, Vec3(0), 0.6f, Ease::InOutCirc);
    co_await seconds(0.6f);
    panCakeManager->send("CamFryingPan");
    // The carton stays in its resting place for 3 s after the manager is told to move on, and only
    // then disappears.
    co_await seconds(3);
    object().hide();
}
