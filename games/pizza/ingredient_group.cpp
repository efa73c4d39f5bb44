/*
 * Lets the tools of one group be used one at a time and counts them. The tools share the group's
 * flags: picking one up blocks the rest, dropping it on the target locks releases, and `settle`
 * lifts both and adds to the count.
 */
#include "games/pizza/ingredient_group.h"

void FlourExtraIngredients::ExtraIngredientDone() {
    // With three tools `maxDoneCount` is 2: the first two calls return here and the third reports.
    if (++toolDoneCount <= maxDoneCount) return;
    canInteractOther = false;
    if (!std::exchange(reported_, true)) _manager->object().send(methodToCall);
}

bool GroupedIngredient::is_armed() const {
    // `isMouseDown` keeps the held tool armed, although it is itself the one in process.
    return canTransferMixture && _extraIngredients->canOperate &&
           (isMouseDown || !_extraIngredients->isAnyToolInProcess);
}

void GroupedIngredient::pick_up() {
    isMouseDown = _extraIngredients->isAnyToolInProcess = true;
    DragToPour::pick_up();
}

void GroupedIngredient::let_go() {
    // A finger lifted during the pour must not send the tool home halfway.
    if (!_extraIngredients->canInteractOther) return;
    isMouseDown = _extraIngredients->isAnyToolInProcess = false;
    DragToPour::let_go();
    close_up();
}

void GroupedIngredient::drop_on(Object& target) {
    _extraIngredients->canInteractOther = false;
    boxCollider->disable();
    DragToPour::drop_on(target);
}

void GroupedIngredient::settle(float rise_time) {
    _extraIngredients->canInteractOther = true;
    _extraIngredients->isAnyToolInProcess = false;
    close_up();
    glide(object(), returningPos + kUp * 0.7f, rise_time);
    glide(object(), returningPos, 0.3f, Ease::Linear, rise_time);
    _extraIngredients->ExtraIngredientDone();
}
