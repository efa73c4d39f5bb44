/*
 * Draws pictures with Cairo through chained calls. Shapes gather in Cairo's current path; fill and
 * stroke paint that path but keep it and set path_used_, so one shape can be painted several times
 * and the next shape starts afresh. placed() and clipped() wrap nested drawing in a saved state.
 * paint_pixels() provides the surface, runs a painting on it and returns the pixels, and paint()
 * makes a texture from that.
 */
#include "content/art/painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace {

// Used for both drawing and measuring, so that the width used for centring matches the letters
// drawn.
void set_font(cairo_t* context, float size) {
    cairo_select_font_face(context, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, size);
    // Unhinted, so that a text's width is in proportion to its size at any scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(context, options);
    cairo_font_options_destroy(options);
}

}  // namespace

Brush linear(Vec2 from, Vec2 to, Color from_color, Color to_color) {
    Brush brush(from_color);
    brush.kind = Brush::Kind::Linear;
    brush.to_color = to_color;
    brush.from = from;
    brush.to = to;
    return brush;
}

Brush vertical(float top, float bottom, Color top_color, Color bottom_color) {
    return linear({0, top}, {0, bottom}, top_color, bottom_color);
}

Brush radial(Vec2 centre, float inner_radius, float outer_radius, Color inner, Color outer) {
    // A radial brush keeps its centre in `from` and packs the two radii into `to`, inner in x and
    // outer in y; use() unpacks them in that order.
    Brush brush = linear(centre, {inner_radius, outer_radius}, inner, outer);
    brush.kind = Brush::Kind::Radial;
    return brush;
}

void Painter::begin_shape() {
    // Clears the path only once it has been painted, so shapes added in a row join into one.
    if (path_used_) cairo_new_path(context_);
    path_used_ = false;
}

void Painter::use(const Brush& brush) {
    const Color a = brush.from_color, b = brush.to_color;
    if (brush.kind == Brush::Kind::Plain) return cairo_set_source_rgba(context_, a.r, a.g, a.b, a.a);
    const Vec2 from = brush.from, to = brush.to;
    cairo_pattern_t* gradient = brush.kind == Brush::Kind::Linear
                                    ? cairo_pattern_create_linear(from.x, from.y, to.x, to.y)
                                    : cairo_pattern_create_radial(from.x, from.y, to.x, from.x, from.y, to.y);
    cairo_pattern_add_color_stop_rgba(gradient, 0, a.r, a.g, a.b, a.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, b.r, b.g, b.b, b.a);
    // Cairo ties the gradient to the transform in force now, so inside placed() its coordinates
    // are in the same units as the shape's.
    cairo_set_source(context_, gradient);
    // The context holds its own reference, so only this one is dropped.
    cairo_pattern_destroy(gradient);
}

Painter& Painter::move_to(float x, float y) {
    begin_shape();
    cairo_move_to(context_, x, y);
    return *this;
}

Painter& Painter::line_to(float x, float y) {
    begin_shape();
    cairo_line_to(context_, x, y);
    return *this;
}

Painter& Painter::curve_to(float x1, float y1, float x2, float y2, float x, float y) {
    begin_shape();
    cairo_curve_to(context_, x1, y1, x2, y2, x, y);
    return *this;
}

Painter& Painter::arc(float x, float y, float radius, float from_degrees, float to_degrees) {
    begin_shape();
    // Angles that fall sweep the other way. Cairo joins the arc to the current point with a
    // straight line, which rounded_rect() and rays() use for their sides.
    const auto sweep = to_degrees >= from_degrees ? cairo_arc : cairo_arc_negative;
    sweep(context_, x, y, radius, glm::radians(from_degrees), glm::radians(to_degrees));
    return *this;
}

Painter& Painter::close() {
    cairo_close_path(context_);
    return *this;
}

Painter& Painter::line(std::initializer_list<Vec2> points) {
    begin_shape();
    // Without a current point, the first line_to acts as a move, so the line does not connect to
    // an earlier shape.
    cairo_new_sub_path(context_);
    for (Vec2 point : points) line_to(point.x, point.y);
    return *this;
}

Painter& Painter::polygon(std::initializer_list<Vec2> points) { return line(points).close(); }

Painter& Painter::rect(float left, float top, float width, float height) {
    begin_shape();
    cairo_rectangle(context_, left, top, width, height);
    return *this;
}

Painter& Painter::rounded_rect(float left, float top, float width, float height, float radius) {
    // The radius stops at half the shorter side: 30 on a box of 100 by 20 becomes 10.
    const float r = std::min({radius, width / 2, height / 2}), right = left + width, bottom = top + height;
    move_to(left + r, top);
    arc(right - r, top + r, r, -90, 0).arc(right - r, bottom - r, r, 0, 90);
    return arc(left + r, bottom - r, r, 90, 180).arc(left + r, top + r, r, 180, 270).close();
}

Painter& Painter::circle(float x, float y, float radius) {
    // The move comes first, or the arc would draw a line from the previous shape.
    return move_to(x + radius, y).arc(x, y, radius, 0, 360).close();
}

Painter& Painter::oval(float x, float y, float radius_x, float radius_y, float degrees) {
    // A scale of zero would put the Cairo context into a lasting error state. Moving to the centre
    // still drops a painted path, so a following fill does not paint the old shape again.
    if (radius_x <= 0 || radius_y <= 0) return move_to(x, y);
    return placed(x, y, 1, degrees, [&] {
        // Cairo keeps path points already transformed, and restoring the state leaves the path
        // alone. The oval therefore survives placed(), and a later stroke has an even width.
        cairo_scale(context_, radius_x, radius_y);
        circle(0, 0, 1);
    });
}

Painter& Painter::star(float x, float y, float radius, float waist, int points) {
    move_to(x, y - radius);
    for (int i = 1; i < points * 2; ++i) {
        // Even corners are tips and odd ones lie at the waist. Five points make ten corners 36
        // degrees apart, starting straight up.
        const float reach = i % 2 ? radius * waist : radius, angle = i * kPi / points;
        line_to(x + reach * std::sin(angle), y - reach * std::cos(angle));
    }
    return close();
}

Painter& Painter::heart(float x, float y, float radius) {
    return placed(x, y, radius, 0, [&] {
        move_to(0, 0.9f).curve_to(-1.7f, -0.2f, -0.7f, -1.35f, 0, -0.45f);
        curve_to(0.7f, -1.35f, 1.7f, -0.2f, 0, 0.9f).close();
    });
}

Painter& Painter::rays(float x, float y, float radius, int count) {
    const float slice = 360.f / count;
    // Each ray fills the middle half of its slice: with 8 rays a slice is 45 degrees, and the
    // first ray runs from 11.25 to 33.75.
    for (int i = 0; i < count; ++i) move_to(x, y).arc(x, y, radius, (i + 0.25f) * slice, (i + 0.75f) * slice).close();
    return *this;
}

Painter& Painter::fill(const Brush& brush) {
    use(brush);
    cairo_fill_preserve(context_);
    path_used_ = true;
    return *this;
}

Painter& Painter::stroke(const Brush& brush, float width) {
    use(brush);
    // The width is in current units, so it grows with the scale of placed().
    cairo_set_line_width(context_, width);
    cairo_stroke_preserve(context_);
    path_used_ = true;
    return *this;
}

Painter& Painter::erase() {
    cairo_set_operator(context_, CAIRO_OPERATOR_CLEAR);
    // The clear operator ignores the colour, so any brush would do. The usual operator has to come
    // back afterwards, or later paints would erase too.
    fill(palette::kWhite);
    cairo_set_operator(context_, CAIRO_OPERATOR_OVER);
    return *this;
}

// Ever narrower outlines of the path replace one another in a mask, each a little stronger than the last.
Painter& Painter::shadow(float drop, float blur, Color color) {
    constexpr int kRings = 10;
    // Kept because the mask is drawn with the current path, and the caller's shape has to be there
    // again at the end. Appended after the translation, the copy lands `drop` lower.
    cairo_path_t* path = cairo_copy_path(context_);
    cairo_save(context_);
    cairo_translate(context_, 0, drop);
    cairo_push_group_with_content(context_, CAIRO_CONTENT_ALPHA);
    // Each ring replaces what lies under it instead of adding to it. Popping the group brings the
    // former operator back.
    cairo_set_operator(context_, CAIRO_OPERATOR_SOURCE);
    cairo_new_path(context_);
    cairo_append_path(context_, path);
    for (int ring = 1; ring <= kRings; ++ring) {
        const float depth = float(ring) / kRings;
        // With a blur of 10, ring 1 is 19 wide at 1% of the colour's alpha, ring 5 is 11 wide at
        // 25%, and ring 10 is 1 wide at full alpha.
        stroke(with_alpha(color, color.a * depth * depth), 2 * blur * (1.05f - depth));
    }
    fill(color);
    cairo_pattern_t* mask = cairo_pop_group(context_);
    // The mask already carries the colour's alpha, so using it here as well would apply it twice.
    use(with_alpha(color, 1));
    cairo_mask(context_, mask);
    cairo_pattern_destroy(mask);
    cairo_restore(context_);
    // Puts the shape back at its own height, so that a fill can follow on top of the shadow.
    // path_used_ is set by now, so a new shape still starts afresh.
    cairo_new_path(context_);
    cairo_append_path(context_, path);
    cairo_path_destroy(path);
    return *this;
}

Painter& Painter::background(const Brush& brush) {
    use(brush);
    // Covers everything within the clip, whatever the path is, and leaves the path as it was.
    cairo_paint(context_);
    return *this;
}

Painter& Painter::placed(float x, float y, float scale, float degrees, const std::function<void()>& draw) {
    // A zero scale cannot be inverted and would put the context into an error state, so nothing is
    // drawn.
    if (scale == 0) return *this;
    cairo_save(context_);
    // In this order the drawing turns and scales about its own origin, which lands on (x, y).
    cairo_translate(context_, x, y);
    cairo_scale(context_, scale, scale);
    cairo_rotate(context_, glm::radians(degrees));
    draw();
    cairo_restore(context_);
    return *this;
}

Painter& Painter::clipped(const std::function<void()>& draw) {
    cairo_save(context_);
    // Clipping uses up the path, so the shape has to be painted before this call. Restoring the
    // state lifts the clip.
    cairo_clip(context_);
    draw();
    cairo_restore(context_);
    return *this;
}

Painter& Painter::text(const std::string& words, float x, float y, const Lettering& lettering) {
    const float size = lettering.size, left = x - text_width(words, size) / 2;
    set_font(context_, size);
    const auto trace = [&](float drop) {
        cairo_new_path(context_);
        // Cairo places text by its baseline, so this lowers it by about a third of the size to
        // centre the letters on y.
        cairo_move_to(context_, left, y + size * (0.34f + drop));
        cairo_text_path(context_, words.c_str());
    };
    if (lettering.outline.a > 0) {
        // The outline is drawn twice, lower copy first, which thickens its bottom edge. At size 50
        // it is 13.5 wide and the copy sits 3.5 lower.
        for (float drop : {0.07f, 0.f}) {
            trace(drop);
            stroke(lettering.outline, size * 0.27f).fill(lettering.outline);
        }
    }
    trace(0);
    return stroke(lettering.color, size * 0.04f).fill(lettering.color);
}

float Painter::text_width(const std::string& words, float size) {
    constexpr float kMeasuredSize = 100;
    // Measures on a tiny surface of its own, so neither the picture's transform nor its font
    // matters.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* context = cairo_create(surface);
    set_font(context, kMeasuredSize);
    cairo_text_extents_t extents;
    cairo_text_extents(context, words.c_str(), &extents);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    // Unhinted widths scale evenly: 250 measured at size 100 gives 60 at size 24.
    return extents.x_advance * size / kMeasuredSize;
}

Pixels paint_pixels(int width, int height, const Painting& painting) {
    Pixels pixels{width, height};
    // Zeros are fully transparent, so whatever the painting leaves bare stays see-through.
    pixels.rgba.assign(std::size_t(width) * height * 4, 0);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(pixels.rgba.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = cairo_create(surface);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    Painter painter(context, Vec2(width, height));
    painting(painter);
    // Both are released before the bytes are read, so that any drawing still pending has reached
    // the buffer.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    // Cairo keeps blue in the first byte.
    for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) std::swap(pixels.rgba[i], pixels.rgba[i + 2]);
    // The colours are still multiplied by their alpha, as Cairo stores them.
    return pixels;
}

TexturePtr paint(int width, int height, Painting painting) {
    // The closure keeps its own copy of the painting, but anything the painting captured by
    // reference has to live as long as the closure.
    return Texture::painted(width, height, [=] { return paint_pixels(width, height, painting); });
}
