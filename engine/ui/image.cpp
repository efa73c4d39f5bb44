/*
 * Turns an image into textured quads centred on its object, as a cover, a nine-part sliced
 * picture, a clockwise sector or a plain rectangle. The order of the tests decides: covering the
 * screen ignores the border and partial fills, and a border overrides the fill direction.
 */
#include "engine/ui/image.h"

#include <algorithm>

void Image::draw(WidgetSurface& surface) {
    const float amount = std::clamp(fill_amount, 0.f, 1.f);
    if (amount == 0) return;
    if (covers_screen) return surface.cover_screen(sprite, faded_color());
    if (sprite && border != Vec2(0)) return draw_sliced(surface, amount);
    if (fill == Fill::Clockwise) return draw_sector(surface, amount);
    // The picture is uncovered, not squashed: 0.25 from the left at width 100 spans -50 to -25 and
    // shows the first quarter of the sprite.
    const Vec2 part = fill == Fill::FromLeft ? Vec2(amount, 1) : Vec2(1, amount);
    surface.rect(sprite, faded_color(), -size / 2.f, size * (part - 0.5f), {0, 0}, part);
}

void Image::draw_sliced(WidgetSurface& surface, float amount) const {
    const Vec2 low = -size / 2.f, high(low.x + size.x * amount, size.y / 2);
    // Edges give way when the filled part is too narrow for both: width 100, border 20 and a fill
    // of 0.2 leave 20 units, so each edge gets 10.
    const Vec2 edge = glm::min(border, (high - low) / 2.f), uv_edge = border / sprite->size();
    const Vec2 cuts[] = {low, low + edge, high - edge, high};
    const Vec2 uvs[] = {Vec2(0), uv_edge, 1.f - uv_edge, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            surface.rect(sprite, faded_color(), {cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y},
                         {uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y});
        }
    }
}

// One triangle for each eighth of a turn, from the middle to the picture's edge.
void Image::draw_sector(WidgetSurface& surface, float amount) const {
    // Starts at the top and turns clockwise. Dividing by twice the larger component puts the point
    // on the edge of a unit square, so an eighth of a turn lands on the corner (0.5, 0.5).
    const auto edge_at = [](float turn) {
        const Vec2 direction(std::sin(turn * kTau), std::cos(turn * kTau));
        return direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    for (float turn = 0; turn < amount; turn += 0.125f) {
        const Vec2 from = edge_at(turn), to = edge_at(std::min(turn + 0.125f, amount));
        surface.quad(sprite, faded_color(), {Vec2(0), from * size, to * size, Vec2(0)},
                     {Vec2(0.5f), from + 0.5f, to + 0.5f, Vec2(0.5f)});
    }
}

Image& add_image(Object& parent, std::string name, TexturePtr sprite, Vec2 at, Vec2 size) {
    Image& image = parent.add_child(std::move(name), {.at = Vec3(at, 0)}).add<Image>();
    image.size = sprite && size == Vec2(0) ? sprite->size() : size;
    image.sprite = std::move(sprite);
    return image;
}
