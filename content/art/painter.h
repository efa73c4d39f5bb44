// 2D painting for textures, icons and text. Coordinates are pixels from the top left, y down; angles are degrees,
// clockwise.
//
//     paint(128, 128, [](Painter& p) {
//         p.circle(64, 64, 50).shadow().stroke(palette::kWhite, 8).fill(vertical(14, 114, light, dark));
//         p.face(64, 64, 0.5f);
//     });
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "content/art/palette.h"
#include "engine/render/texture.h"

struct _cairo;

// A plain colour or a gradient between two.
struct Brush {
    enum class Kind { Plain, Linear, Radial };

    Brush(Color color) : from_color(color), to_color(color) {}
    Brush(unsigned hex) : Brush(rgb(hex)) {}

    Kind kind = Kind::Plain;
    Color from_color, to_color;
    Vec2 from{0}, to{0};  // of a radial gradient: the centre, and the inner and outer radius
};

Brush linear(Vec2 from, Vec2 to, Color from_color, Color to_color);
Brush vertical(float top, float bottom, Color top_color, Color bottom_color);
Brush radial(Vec2 centre, float inner_radius, float outer_radius, Color inner, Color outer);

struct Lettering {
    float size = 32;
    Color color = palette::kWhite;
    Color outline{0};  // none while its alpha is 0
};

class Painter {
public:
    explicit Painter(_cairo* context, Vec2 size) : context_(context), size_(size) {}

    float width() const { return size_.x; }
    float height() const { return size_.y; }

    // Shapes add to the current path. The path outlives fills, strokes and shadows, so these can be chained; the
    // first shape after them starts a new one.
    Painter& move_to(float x, float y);
    Painter& line_to(float x, float y);
    Painter& curve_to(float x1, float y1, float x2, float y2, float x, float y);
    Painter& arc(float x, float y, float radius, float from_degrees, float to_degrees);  // joins the current point
    Painter& close();
    Painter& line(std::initializer_list<Vec2> points);
    Painter& polygon(std::initializer_list<Vec2> points);
    Painter& rect(float left, float top, float width, float height);
    Painter& rounded_rect(float left, float top, float width, float height, float radius);
    Painter& circle(float x, float y, float radius);
    Painter& oval(float x, float y, float radius_x, float radius_y, float degrees = 0);
    Painter& star(float x, float y, float radius, float waist = 0.55f, int points = 5);
    Painter& heart(float x, float y, float radius);
    Painter& rays(float x, float y, float radius, int count);  // a sunburst

    Painter& fill(const Brush& brush);
    Painter& stroke(const Brush& brush, float width);  // round caps and joins
    Painter& erase();                                  // makes the path's inside transparent
    // A soft shadow or glow of the path; call it before filling.
    Painter& shadow(float drop = 6, float blur = 10, Color color = with_alpha(palette::kPlum, 0.3f));
    Painter& background(const Brush& brush);  // everything inside the clip

    // Runs `draw` with the origin moved, scaled and turned.
    Painter& placed(float x, float y, float scale, float degrees, const std::function<void()>& draw);
    // Runs `draw` with only the current path's inside paintable.
    Painter& clipped(const std::function<void()>& draw);

    Painter& text(const std::string& words, float x, float y, const Lettering& lettering);  // centred on x, y
    static float text_width(const std::string& words, float size);

    // Ready-made motifs. At scale 1 a face is 140 wide and a cloud 125.
    Painter& face(float x, float y, float scale, Color ink = palette::kInk, Color cheek = palette::kCheek);
    Painter& cloud(float x, float y, float scale, float alpha = 1);
    Painter& sparkle(float x, float y, float radius, Color glow = rgb(0xFFF3A8));
    Painter& gold_star(float x, float y, float radius);
    Painter& gingham(float square, Color base, Color stripe);  // covers the picture; give the stripe an alpha

private:
    void begin_shape();
    void use(const Brush& brush);

    _cairo* context_;
    Vec2 size_;
    bool path_used_ = false;
};

using Painting = std::function<void(Painter&)>;

// A texture that is painted when it is first drawn, so `painting` must capture by value.
TexturePtr paint(int width, int height, Painting painting);
// Paints at once.
Pixels paint_pixels(int width, int height, const Painting& painting);
