#pragma once

#include "engine/tween/tween.h"
#include "games/common/finger_drag.h"

// A tool that the finger carries, never below its resting height, until it meets its target. Let go anywhere else,
// it glides home. A member says when it is armed, what its target is and what the drop does; to add a sound or a cap,
// it overrides `pick_up` or `let_go` and calls the one here. Clearing `isCollided` frees it for another trip.
class DragToDrop : public Component {
public:
    Vec3 returningPos{0};
    bool isCollided = false;

protected:
    virtual bool is_armed() const = 0;
    // Asked of an unarmed tool too, so the scene keeps the two apart until their turn.
    virtual bool is_target(const Object& other) const = 0;
    virtual void drop_on(Object& target) = 0;

    // These three run only while the tool is armed and has not been dropped.
    virtual void pick_up() { finger.grab(object()); }
    virtual void follow() { finger.slide_above(object(), returningPos.y); }
    virtual void let_go() { glide(object(), returningPos, 0.5f); }

    FingerDrag finger;

    void on_press() override;
    void on_drag() override;

private:
    void on_release() override;
    void on_trigger_enter(Object& other) override;

    bool is_free() const { return is_armed() && !isCollided; }

    bool picked_up_ = false;
};

// The usual member: a jug, bowl or bottle that pours by itself once dropped. It supplies `is_target` and `CollidedE`.
class DragToPour : public DragToDrop {
public:
    bool canTransferMixture = false;

protected:
    virtual Routine CollidedE() = 0;

    bool is_armed() const override { return canTransferMixture; }
    void drop_on(Object&) override { start(CollidedE()); }
};
