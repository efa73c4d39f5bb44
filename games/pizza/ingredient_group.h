#pragma once

#include "engine/physics/collider.h"
#include "games/common/drag_to_drop.h"
#include "games/pizza/pizza_manager.h"

// Tools that must all be used, in any order but one at a time, before the recipe goes on.
class FlourExtraIngredients : public Component {
public:
    bool isAnyToolInProcess = false;  // one is held or pouring
    bool canInteractOther = true;     // a release is honoured
    bool canOperate = false;          // the tools take touches at all
    int toolDoneCount = 0;
    Ref<MANAGER_PizzaMaking> _manager;
    std::string methodToCall;
    int maxDoneCount = 0;  // one less than there are tools

    void ExtraIngredientDone();

private:
    bool reported_ = false;
};

// A member of such a group. Its `CollidedE` ends with `settle`.
class GroupedIngredient : public DragToPour {
public:
    Ref<BoxCollider> boxCollider;
    Ref<FlourExtraIngredients> _extraIngredients;

protected:
    void pick_up() override;
    // Frees the group, hops home by way of a rise that takes `rise_time`, and is counted.
    void settle(float rise_time);
    // As it sets off for home, used or not.
    virtual void close_up() {}

    bool isMouseDown = false;

private:
    void on_start() override { returningPos = object().local_position(); }
    bool is_armed() const override;
    void let_go() override;
    void drop_on(Object& target) override;
};
