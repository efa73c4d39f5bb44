/*
 * Builds a banner whose pill is painted to fit its words, and a speech bubble whose size the
 * caller fixes. Both give their text a Typesetter, which turns words into a picture. The banner's
 * measures the words first and derives the pill from the result, while the bubble's only sets
 * words inside a body painted once.
 */
#include "content/props/ui/banner.h"

#include <algorithm>

#include "content/props/ui/pictures.h"
#include "content/props/ui/typesetting.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

constexpr float kWidestBanner = 740;
constexpr float kCornerButtonsRoom = 240;
constexpr float kBannerOffScreen = -1100;
constexpr Vec2 kBannerPadding{76, 26};
constexpr Vec2 kTail{34, 22};  // from its tip to the middle of the bubble's near edge

}  // namespace

Text& add_banner(Object& canvas, std::string name, const BannerLook& look) {
    // This is the room for the words alone, so the padding comes off the width: a canvas 900 wide
    // gives min(740, 660) - 76 = 584. The lambda below copies it, so the width is settled when the
    // banner is built.
    const Vec2 box(std::min(kWidestBanner, canvas_size().x - kCornerButtonsRoom) - kBannerPadding.x, 64);
    const Typesetter on_a_pill = [=](const std::string& words) {
        const TextBlock block = fit_text(words, box, outlined(36, look.tone));
        // A block of 300 by 40 makes a pill of 376 by 68, because 40 + 26 falls short of the least
        // height.
        const Vec2 pill = glm::max(block.size + kBannerPadding, Vec2(0, 68));
        return widget_picture(pill + Vec2(18, 26), [=](Painter& p) {
            paint_pill(p, pill, look.tone);
            p.placed(0, -3, 1, 0, [&] { paint_text(p, block); });
        });
    };
    const Vec2 edge = look.at_top ? Anchor::kTop : Anchor::kBottom;
    // Subtracting `shown_at` here cancels it out, so a banner at that local position stands
    // exactly `from_edge` from the edge.
    Object& anchor = add_anchor(canvas, edge, -edge * look.from_edge - look.shown_at);
    return add_text(anchor, std::move(name), "", on_a_pill, {kBannerOffScreen, look.shown_at.y});
}

SpeechBubble add_speech_bubble(Object& parent, std::string name, Vec2 tip, Vec2 size, bool to_the_left) {
    const float side = to_the_left ? -1 : 1;
    const TexturePtr picture = widget_picture(size + Vec2(2 * kTail.x + 32, 48), [=](Painter& p) {
        const auto body = [&]() -> Painter& { return p.rounded_rect(-size.x / 2, -size.y / 2, size.x, size.y, 48); };
        const auto tail = [&]() -> Painter& {
            const float edge = -side * size.x / 2;
            return p.polygon({{edge + side * 12, -16}, {edge - side * kTail.x, kTail.y}, {edge + side * 20, 32}});
        };
        // Body and tail are traced together to share one shadow and outline. The fills come last
        // and cover what falls inside the shape.
        body();
        tail().shadow(6, 13, rgb(0x25508C, 0.22f)).stroke(palette::kWhite, 8);
        tail().fill(palette::kWhite);
        body().fill(palette::kWhite);
    });
    Object& bubble = parent.add_child(std::move(name), {.at = Vec3(tip, 0)});
    // With a bubble 300 wide on the right, the body goes to (184, 22). The tail's tip is painted
    // at (-184, 22) with y down, so it lands on the bubble's origin.
    Object& body = add_image(bubble, "Body", picture, {side * (kTail.x + size.x / 2), kTail.y}).object();
    const Typesetter typed = typesetter(size - Vec2(64, 36), {30, palette::kLilac.dark}, Align::TopLeft);
    return {bubble, body, add_text(body, "Words", "", typed)};
}
