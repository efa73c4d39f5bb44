#pragma once

#include "engine/core/object.h"

class Camera;

// Keeps the brush's cursor at the spot of the painting area that shows on the mesh under the pointer.
class ObjectMaskBrush : public Component {
public:
    Ref<Object> brushCursor;
    Ref<Object> brushContainer;  // the origin of the painting area
    Ref<Camera> sceneCamera;
    Ref<Camera> RT_Cam;  // films the painting area

    void UpdateBrushCursor();
    // The offset of that spot from the origin. It is left alone unless the pointer is on a mesh collider.
    bool HitTestUVPosition(Vec3& uvWorldPosition) const;
    // Lays nothing: stamps are the cursor's business.
    void GenerateMask() const;

private:
    void on_update() override { UpdateBrushCursor(); }
};
