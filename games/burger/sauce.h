// Painting sauce on the bun, or laying a leaf on it.
#pragma once

#include "games/burger/burger_manager.h"
#include "games/burger/side_bar_item.h"
#include "games/common/ray_picker.h"
#include "games/common/stamp_painter.h"

// Accepts objects by their tag. Its canDraw is shared: the painter reads it while stamping, and
// the lettuce item reads it at the drop.
class RayCastToObject : public CursorPicker {
    bool is_dish(const Object& object) const override { return object.tag == "KetchupMesh"; }
    void on_hit() override;
};

namespace Burger {

// Painting needs a held pointer and the manager's KetchupMasking state; is_over_dish passes on the
// picker's answer.
class MaskCursor : public StampPainter {
public:
    Ref<RayCastToObject> _rayCastToObject;
    Ref<BurgerMakingMANAGER> _manager;

private:
    void on_update() override;
    bool is_time_to_paint() const override;
    bool is_over_dish() const override { return _rayCastToObject->canDraw; }
    std::string_view stamp_tag() const override { return "MaskQuadBurger"; }
};

}  // namespace Burger

// Follows the finger at a fixed world height until it lifts.
class Burger_MaskingBottle : public Component {
public:
    float yPos = 0;

private:
    void on_update() override;
};

class SidebarMaskingItem : public Burger::SideBarButton {
public:
    Ref<Object> bottleToEnabled;
    Ref<Burger::MaskCursor> _maskCursor;
    // Copied to the cursor's maskNo at the pick. Dropping the item does not reset it.
    int maskNumber = 0;
    Ref<Object> objectMaskBrush;
    Ref<Object> lettuceBase;  // a sauce takes its place

private:
    void picked() override;
    // Hides the brush alone, since the bottle hides itself when the pointer lifts.
    void dropped() override { objectMaskBrush->hide(); }
};

// The leaf is laid only if the picker reports the bun at the moment of the drop; otherwise
// lettuceBase stays as it was.
class SidebarMaskingLettuce : public Burger::SideBarButton {
public:
    Ref<Object> itemToEnabled;
    Ref<RayCastToObject> _rayCastToObject;
    Ref<Object> lettuceBase;

private:
    void picked() override { itemToEnabled->show(); }
    void dropped() override {
        if (_rayCastToObject->canDraw) lettuceBase->show();
    }
};
