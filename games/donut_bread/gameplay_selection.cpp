/*
 * Opens the chosen way of cooking when the component starts, and marks one card at a time among
 * the three choices.
 */
#include "games/donut_bread/gameplay_selection.h"

#include "games/donut_bread/donut_maker.h"

void gameplay_selection::on_start() {
    switch (_DonutGPType.get()) {
        case DonutGP_Type::oven: return manager->oven_Cooking();
        case DonutGP_Type::machine: return manager->DonutMachine_Cooking();
        case DonutGP_Type::fry: return manager->deepFryer_Cooking();
    }
}

void gameplay_selection::resetPopup() {
    ovenPopup->sprite = donutMachinePopup->sprite = deepFryerPopup->sprite = simplePopup;
    for (Object& button : {ovenSelectBtn, DonutMachineSelectBtn, DeepFryerSelectBtn}) button.hide();
}

void gameplay_selection::highlight(Image& card, Object& button) {
    // Clears the earlier choice first, so that just one card shows its button.
    resetPopup();
    card.sprite = highlightPopupsprite;
    button.show();
}
