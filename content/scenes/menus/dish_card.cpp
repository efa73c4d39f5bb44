/*
 * Draws a dish's card as an invisible image that takes the touches, with the painted card, the
 * dish and a twinkle as its children. The two public functions differ only in the button put on
 * that image: one sounds when pressed, the other does not.
 */
#include "content/scenes/menus/dish_card.h"

#include "content/props/ui/buttons.h"
#include "content/props/ui/motion.h"
#include "content/props/ui/pictures.h"
#include "content/props/ui/typesetting.h"

using namespace palette;

namespace {

void paint_card(Painter& p, const std::string& title, const Tone& tone) {
    // The painter's origin is the card's middle and its y grows downwards, so this is the top left
    // corner, (-102, -146).
    const Vec2 corner = -kCardSize / 2.f;
    p.rounded_rect(corner.x + 4, corner.y, kCardSize.x - 8, kCardSize.y, 34).shadow(8, 15, with_alpha(kPlum, 0.38f));
    p.stroke(kWhite, 10).fill(tone.dark);
    // Starts at the same top but is 7 shorter, which leaves a lip of the dark tone along the
    // bottom.
    p.rounded_rect(corner.x + 4, corner.y, kCardSize.x - 8, kCardSize.y - 7, 34);
    p.fill(vertical(-60, 140, tone.light, tone.mid));
    p.rounded_rect(corner.x + 13, corner.y + 9, kCardSize.x - 26, 204, 27).clipped([&] {
        p.background(radial({0, -35}, 10, 135, rgb(0xFFFDF4), lighter(tone.light, 0.4f)));
        p.rays(0, -30, 200, 10).fill(with_alpha(kWhite, 0.28f));
        p.background(vertical(-20, 50, with_alpha(tone.light, 0), with_alpha(tone.light, 0.75f)));
    });
    p.placed(0, 102, 1, 0, [&] { paint_text(p, fit_text(title, {172, 62}, outlined(35, tone))); });
}

Image& add_card(Object& parent, std::string name, TexturePtr picture, const std::string& title, const Tone& tone) {
    Image& card = add_image(parent, std::move(name), nullptr, {}, kCardSize);
    // Only the card itself takes touches: its picture is larger, for the shadow.
    card.color.a = 0;
    add_image(card.object(), "Card",
              widget_picture(kCardSize + Vec2(28, 50), [=](Painter& p) { paint_card(p, title, tone); }));
    // Canvas y grows upwards, so 34 here meets the window's middle, which is at -35 for the
    // painter.
    add_image(card.object(), "Dish", std::move(picture), {0, 34}, {186, 186});
    // The title's length picks the twinkle's side and size: "Pizza" has 5 letters and gets the
    // left side and size 10, "Burger" has 6 and gets the right side and size 11.
    add_twinkle(card.object(), {title.size() % 2 ? -66 : 66, 108}, 9 + title.size() % 4);
    return card;
}

}  // namespace

Button& add_dish_card(Object& parent, std::string name, TexturePtr picture, const std::string& title,
                      const Tone& tone) {
    return add_sounding_button(add_card(parent, std::move(name), std::move(picture), title, tone));
}

Button& add_quiet_dish_card(Object& parent, std::string name, TexturePtr picture, const std::string& title,
                            const Tone& tone) {
    return add_button(add_card(parent, std::move(name), std::move(picture), title, tone));
}
