// The three pieces that the finger carries into place while the burger is assembled.
#pragma once

#include "engine/physics/collider.h"
#include "games/burger/burger_manager.h"
#include "games/burger/carried_piece.h"

namespace Burger {

// Settles on the origin of what it was dropped on, and reports.
class SettlingPiece : public CarriedPiece {
public:
    Ref<BurgerMakingMANAGER> _manager;

protected:
    virtual void report() = 0;
    void drop_on(Object& target) override;

private:
    void pick_up() override;
    Routine CollidedE();
};

}  // namespace Burger

// Lifted off the bun onto a plate.
class Burger_BunTop : public Burger::SettlingPiece {
    bool is_target(const Object& other) const override { return other.name == "BunTopPlate"; }
    void report() override { _manager->start("BunTopTransfered"); }
};

class Burger_PattyTransfer : public Burger::SettlingPiece {
public:
    Ref<BoxCollider> boxCollider;

private:
    void armed() override { boxCollider->enable(); }
    void follow() override;
    bool is_target(const Object& other) const override { return other.tag == "PattyCollider"; }
    void drop_on(Object& target) override;
    void report() override { _manager->object().send("PattyTransferedE"); }
};

// The top that closes the burger. It is carried at the height that the stack had when it was first shown.
class Burger_BunTopAfterPatty : public Component {
public:
    float yPos = 0;
    bool canMove = true;
    Ref<BurgerMakingMANAGER> _manager;
    Vec3 returningPos{0};
    Ref<Object> myParent, tempParent;  // at rest, and while carried

private:
    void on_start() override { yPos = _manager->yPosTopping; }
    void on_press() override;
    void on_drag() override;
    void on_release() override;
    void on_trigger_enter(Object& other) override;
};
