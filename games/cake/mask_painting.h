// Finding the cake under the finger, and painting on it.
#pragma once

#include "games/cake/cake_manager.h"
#include "games/cake/drag_rotation.h"
#include "games/common/ray_picker.h"
#include "games/common/stamp_painter.h"
#include "presentation/object_mask_brush.h"

// Over the cake it switches the drag rotation off, and lets a side bar's item be applied.
class RayCastToCake : public CursorPicker {
public:
    Ref<DragRotation> _cakeAndCameraRotate;
    Ref<Cake_Manager> _cakeManager;
    bool canChangeTex = false;  // outlasts the release, for the item that is let go in that step

private:
    bool is_dish(const Object& object) const override { return object.name == "CakeParent"; }
    void on_hit() override;
};

class CakeMaskBrush : public ObjectMaskBrush {};

class MaskCursor : public StampPainter {
public:
    Ref<RayCastToCake> _rayCastToCake;
    Ref<Cake_Manager> _cakeManager;

private:
    bool is_time_to_paint() const override;
    bool is_over_dish() const override { return _rayCastToCake->canDraw; }
    std::string_view stamp_tag() const override { return "MaskQuad"; }
};

namespace DonutGame {
using ::MaskCursor;
using ::RayCastToCake;
}  // namespace DonutGame
