#pragma once

#include "engine/core/object.h"
#include "games/common/swipe.h"

// A head, lid or door that a vertical drag opens ("up") and shuts ("down"). Each move spends `canIntract` and hides
// its hint. A member says which drags count, turns its hinge, and sets `canIntract` again when the next move is due.
class LeverMachine : public Component {
public:
    bool canIntract = false;
    bool isHookedUp = false;
    bool isHookedDown = true;
    bool isFirstTime = true;  // cleared after the first `lowered`
    Ref<Object> hintToHookupMachine, hintToHookDownMachine;

    void CanIntract();
    // For the switch to call when the machine has stopped.
    void CanAgainInteract() { start(CanAgainInteractE()); }
    void messages(Messages& m) override;

protected:
    // `rise` is how many pixels the finger is above its press.
    virtual bool raises(float rise) const = 0;
    virtual bool lowers(float rise) const = 0;
    virtual void raised() = 0;
    virtual void lowered() = 0;
    virtual Routine CanAgainInteractE() = 0;
    // Takes the press, and then how many pixels the finger is above it, once each drag frame. A member that keeps its
    // own record of the finger overrides both.
    virtual void note_press() { swipe_.begin(); }
    virtual float travel() { return swipe_.rise(); }

private:
    void on_press() override { note_press(); }
    void on_drag() override;

    Swipe swipe_;
};
