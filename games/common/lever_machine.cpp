/*
 * Moves a machine between down and up by vertical drags. It starts down, and each accepted drag
 * swaps the two flags, hides the hint and calls the member's hook, after which canIntract must be
 * set again.
 */
#include "games/common/lever_machine.h"

void LeverMachine::CanIntract() {
    canIntract = true;
    hintToHookupMachine->show();
}

void LeverMachine::messages(Messages& m) {
    m.add("CanIntract", &LeverMachine::CanIntract);
    m.add("CanAgainInteract", &LeverMachine::CanAgainInteract);
}

void LeverMachine::on_drag() {
    // Read before the check, so a member that keeps its own record of the finger gets every drag
    // frame, even when unarmed.
    const float rise = travel();
    if (!canIntract) return;
    if (isHookedDown && raises(rise)) {
        canIntract = isHookedDown = false;
        isHookedUp = true;
        debug_log("HookedUp");
        hintToHookupMachine->hide();
        raised();
    } else if (isHookedUp && lowers(rise)) {
        canIntract = isHookedUp = false;
        isHookedDown = true;
        debug_log("HookedDown");
        hintToHookDownMachine->hide();
        lowered();
        // Cleared after the hook, so that lowered() can still tell the first time from later ones.
        isFirstTime = false;
    }
}
