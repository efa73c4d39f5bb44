#pragma once

#include "engine/core/object.h"
#include "engine/render/overlay.h"

// Where a widget draws: turns its own units into quads on the screen.
class WidgetSurface {
public:
    WidgetSurface(std::vector<OverlayQuad>& quads, const Mat4& to_screen, Color tint,
                  std::optional<ScissorRect> scissor)
        : quads_(quads), to_screen_(to_screen), tint_(tint), scissor_(scissor) {}

    void quad(const TexturePtr& texture, Color color, const std::array<Vec2, 4>& corners,
              const std::array<Vec2, 4>& uvs);
    void rect(const TexturePtr& texture, Color color, Vec2 min, Vec2 max, Vec2 uv_min = {0, 0}, Vec2 uv_max = {1, 1});
    void cover_screen(const TexturePtr& texture, Color color);

private:
    std::vector<OverlayQuad>& quads_;
    Mat4 to_screen_;
    Color tint_;
    std::optional<ScissorRect> scissor_;
};

// Something shown on a canvas, centred on its object. While disabled it is not drawn and takes no touches.
class Widget : public Component {
public:
    Vec2 size{100};
    Color color{1};
    bool takes_touches = false;  // and shields what lies behind it
    bool covers_screen = false;  // whatever its size and pose

    // Takes a second alpha, which multiplies that of `color`, to the target on real time; at once for 0 seconds.
    void cross_fade_alpha(float target, float seconds);
    float fade_alpha() const;

    virtual void draw(WidgetSurface& surface) = 0;

protected:
    Color faded_color() const { return color * Color(1, 1, 1, fade_alpha()); }

private:
    float fade_from_ = 1, fade_to_ = 1, fade_seconds_ = 0;
    double fade_began_ = 0;
};

// Gets the touches of the widgets on its object and, unless a nearer one does, on the object's descendants. The drag
// and the release follow the press wherever the finger goes, even if the widget has been disabled or hidden meanwhile.
class TouchReceiver : public Component {
public:
    virtual void pointer_down() {}
    virtual void pointer_drag() {}
    virtual void pointer_up(bool /*inside*/) {}
};
