/*
 * Toggles a machine with one button, where each press has to be armed first. An on press leaves
 * the collider enabled, so await_press is enough for the next; an off press disables it, and
 * CanInteractE brings it back.
 */
#include "games/common/machine_switch.h"

void MachineSwitch::await_press() {
    canInteract = true;
    blenderButtonHint->show();
}

void MachineSwitch::on_press() {
    if (!std::exchange(canInteract, false)) return;
    // Checked before the state flips, so a missing material throws with isMachineRunning
    // unchanged, though the press is already spent.
    if (!_matOfButton) throw_empty_reference();
    isMachineRunning = !isMachineRunning;
    blenderButtonHint->hide();
    _matOfButton->set_texture("_MainTex", isMachineRunning ? texBtnOn : texBtnOff);
    if (isMachineRunning) {
        switched_on();
    } else {
        boxCollider->disable();
        switched_off();
    }
}

Routine MachineSwitch::CanInteractE() {
    co_await seconds(arming_delay_);
    boxCollider->enable();
    await_press();
}
