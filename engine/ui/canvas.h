// Widgets live in the object tree under a canvas, in canvas units: the screen is 640 high, the origin is its middle and
// y points up. They are drawn parents first and siblings in order, over everything the cameras drew.
#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/render/overlay.h"

class Widget;

inline constexpr float kCanvasHeight = 640;

Vec2 canvas_size();
Vec2 canvas_to_screen(Vec2 point);
Vec2 screen_to_canvas(Vec2 point);

// Its object stays at the world's origin, so that a widget's world position is its place on the canvas.
class Canvas : public Component {
public:
    int order = 0;  // higher ones are drawn later and touched first; equal ones go by age

private:
    void on_created() override;
};

// Pins its object, a child of a canvas or of another unmoved object on it, to a place on the screen.
class Anchor : public Component {
public:
    // Places run from -1 to 1 across the screen.
    static constexpr Vec2 kTopLeft{-1, 1}, kTop{0, 1}, kTopRight{1, 1};
    static constexpr Vec2 kLeft{-1, 0}, kCentre{0, 0}, kRight{1, 0};
    static constexpr Vec2 kBottomLeft{-1, -1}, kBottom{0, -1}, kBottomRight{1, -1};

    Vec2 place = kCentre;
    Vec2 offset{0};

    void pin();

private:
    void on_settled() override { pin(); }
};

// Hides, and keeps touches from, whatever of its object and descendants lies outside an upright rectangle round it.
class ClipRect : public Component {
public:
    Vec2 size{100};
};

Object& add_canvas(Object& parent, std::string name, int order = 0);
Object& add_anchor(Object& canvas, Vec2 place, Vec2 offset = {});
bool is_on_canvas(const Object& object);

// Appends what every canvas shows now.
void collect_overlay(std::vector<OverlayQuad>& quads);

// The widget that would take a touch at that screen point, if any.
Widget* widget_at(Vec2 screen_point);
// The object whose button, slider or pointer events would get that touch, if any.
Object* widget_receiver_at(Vec2 screen_point);
bool is_pointer_over_widget();

struct ScreenRect {
    Vec2 min{0}, max{0};

    Vec2 centre() const { return (min + max) / 2.f; }
    Vec2 size() const { return max - min; }
};

// The upright bounds, in screen pixels, of the object's own widget; nothing if it has none.
std::optional<ScreenRect> widget_screen_rect(const Object& object);
