/*
 * Ends a playthrough as soon as a hint hand that can be seen reaches past the canvas. `check`
 * keeps a list of hands and asks `stray_part` about each active one, which tests the ends of the
 * gesture first and then the corners of the box from `painted_part`. The first stray hand is
 * photographed and thrown as an error, which passes through whatever was stepping the device.
 */
#include "tests/playtest/hints_in_picture.h"

#include "content/props/ui/hint_hand.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

// The part of a picture that is painted, in its widget's own units, y up.
struct Box {
    Vec2 min, max;
};

// Boxes in the pixels whose alpha is at least 24 of 255, so a clear margin around the glove may
// hang off the canvas. Going through every pixel on every step would be slow, so the box is kept
// until another sprite is asked for.
Box painted_part(Image& image) {
    constexpr std::uint8_t kSeen = 24;
    static TexturePtr measured;
    static Box box;
    if (image.sprite == measured) return box;
    const Pixels pixels = image.sprite->pixels();
    glm::ivec2 low(pixels.width, pixels.height), high(-1);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (pixels.rgba[(y * pixels.width + x) * 4 + 3] < kSeen) continue;
            low = glm::min(low, glm::ivec2(x, y));
            // The far edge lies one past the last pixel: a lone pixel at (3, 5) gives a box from
            // (3, 5) to (4, 6).
            high = glm::max(high, glm::ivec2(x + 1, y + 1));
        }
    }
    // Rows run from the top; the widget's units run from its middle, y up.
    const Vec2 scale = image.size / Vec2(pixels.width, pixels.height);
    const auto to_widget = [&](glm::ivec2 pixel) {
        // For 100 by 100 pixels shown at size 200, the scale is 2 and pixel corner (0, 0) becomes
        // (-100, 100), the top left.
        return (Vec2(pixel.x, pixels.height - pixel.y) - Vec2(pixels.width, pixels.height) / 2.f) * scale;
    };
    const Vec2 top_left = to_widget(low), bottom_right = to_widget(high);
    box = {{top_left.x, bottom_right.y}, {bottom_right.x, top_left.y}};
    measured = image.sprite;
    return box;
}

// Canvas points are measured from the middle, so a width of 1000 allows x from -500 to 500, edges
// included.
bool on_canvas(Vec2 point) { return glm::all(glm::lessThanEqual(glm::abs(point), canvas_size() / 2.f)); }

// What of the hand lies outside the picture, if anything does.
std::optional<std::string> stray_part(const HintHand& hand) {
    // A hand that only flickers as it fades in or out, a child does not see.
    constexpr float kSeenOpacity = 0.5f;
    const auto shown = hand.demonstration();
    const Object* glove = hand.object().find_child("Hand");
    Image* picture = glove ? glove->get<Image>() : nullptr;
    if (!shown || !picture || !picture->sprite || picture->color.a < kSeenOpacity) return std::nullopt;
    if (!on_canvas(shown->from) || !on_canvas(shown->to)) return "an end of its gesture";
    const Box box = painted_part(*picture);
    // All four corners are needed, since a turned glove may stick out at any one of them.
    for (const Vec2 corner : {box.min, box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)}) {
        if (!on_canvas(Vec2(glove->to_world(Vec3(corner, 0))))) return "its glove";
    }
    return std::nullopt;
}

}  // namespace

void HintsInPicture::check() {
    constexpr int kStepsBetweenSearches = 12;
    if (--steps_to_search_ <= 0) {
        const std::vector<HintHand*> found = find_all<HintHand>();
        hands_.assign(found.begin(), found.end());
        steps_to_search_ = kStepsBetweenSearches;
    }
    for (const Ref<HintHand>& hand : hands_) {
        // The list can be several steps old, so a hand may have gone or been switched off since
        // the search.
        if (!hand || !hand->object().is_active()) continue;
        const auto stray = stray_part(*hand);
        if (!stray) continue;
        device_.shoot("hint off the picture");
        // `stray_part` names a part only where there is a demonstration, so this one is used
        // without a test.
        const auto shown = hand->demonstration();
        const auto place = [](Vec2 at) {
            return "(" + std::to_string(int(at.x)) + ", " + std::to_string(int(at.y)) + ")";
        };
        throw std::runtime_error("the hint hand from " + place(shown->from) + " to " + place(shown->to) +
                                 " on the canvas has " + *stray + " outside the picture");
    }
}
