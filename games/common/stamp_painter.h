#pragma once

#include "engine/core/scenes.h"

// The brush's cursor in the plane that a render-texture camera films. While a brush is held over the dish it lays a
// stamp wherever it has moved to, and its trigger rubs out the stamps of other brushes, which it knows by their names.
class StampPainter : public Component {
public:
    std::vector<Template> maskObject;  // one for each brush
    Ref<Object> containerOfMask;
    int maskNo = 1;
    bool canMask = false;  // a brush is held
    Ref<Object> go;        // the last stamp

    void GenerateMask();
    void Mask1() { maskNo = 1; }
    void Mask2() { maskNo = 2; }

protected:
    virtual bool is_time_to_paint() const = 0;
    virtual bool is_over_dish() const = 0;
    virtual std::string_view stamp_tag() const = 0;

private:
    void on_start() override;
    void on_update() override;
    void on_trigger_enter(Object& other) override;

    Vec2 currentPos{0};
};
