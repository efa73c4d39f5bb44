#pragma once

#include "engine/physics/collider.h"
#include "games/common/drag_to_drop.h"

// Pliers. Dragged to a stem they settle on it; a press then closes the jaws, and a drag pulls the stem out.
class HC_StemRemover : public DragToDrop {
public:
    static constexpr Vec3 kLevel{0, 90, 0};
    static constexpr Vec3 kStemHeldUp{-0.0715f, 0.041f, 0.452f};
    static constexpr Vec2 kJawsOpen{48, 83}, kJawsShut{54.52f, 80.2f};  // local y angles, left and right

    bool canIntract = false;
    Ref<Object> _manager;
    std::string managerMethodToCall;
    Ref<Object> stemParent;  // carries a pulled stem
    int totalCollideCount = 0;
    Vec3 collideLocalPos{0}, collideLocalRot{0};  // relative to the stem
    Ref<BoxCollider> boxCollider;
    std::string otherColliderTag;
    Vec3 moveAwayPos{0}, moveAwayRot{0};
    Ref<Object> myParent;
    Ref<Object> jointLeft, jointRight;
    bool isStemPicked = false;     // the jaws have begun to close
    bool canStemDetached = false;  // they have closed
    float startAnimTime = 0.2f;    // of each half of a wiggle

    void CanIntract();

private:
    void on_start() override { CanIntract(); }
    void on_press() override;
    void on_drag() override;
    bool is_armed() const override { return canIntract; }
    bool is_target(const Object& other) const override { return other.tag == otherColliderTag; }
    void pick_up() override;
    void follow() override { finger.carry_above(object(), returningPos.y); }
    void drop_on(Object& stem) override;
    void move_jaws(Vec2 angles, Ease ease);
    Routine CollidedE();
    Routine StemPickingAnimE();
    Routine RemoveStemE();
    Routine leave();

    Ref<Object> otherGO;
    int collideCount = 0;
};
