/*
 * Builds buttons by making an image first and then giving it a press. Corner buttons are round
 * buttons on an anchor of their own, and word buttons are pills with a text child. The tap sound
 * is bound in add_sounding_button, which all of them go through unless a round button's look is
 * quiet.
 */
#include "content/props/ui/buttons.h"

#include "content/props/ui/pictures.h"
#include "content/props/ui/typesetting.h"
#include "engine/ui/canvas.h"
#include "shell/sound/sound_controller.h"

using namespace palette;

namespace {

constexpr float kCornerGap = 14;
constexpr float kSlotPitch = 112;

}  // namespace

Tone usual_tone(Icon icon) {
    switch (icon) {
        case Icon::Play:
        case Icon::Tick: return kGreen;
        case Icon::Home:
        case Icon::Pause:
        case Icon::Heart: return kPink;
        case Icon::Cross: return kRed;
        case Icon::Previous:
        case Icon::Restart:
        case Icon::Star:
        case Icon::Flame: return kOrange;
        case Icon::Next:
        case Icon::Drop:
        case Icon::Shield: return kBlue;
        case Icon::Effects:
        case Icon::EffectsOff:
        case Icon::More: return kMint;
        // Icons without a case, such as Gear, Lock or Camera, come out lilac, and so will a new
        // one until it is listed above.
        default: return kLilac;
    }
}

TexturePtr button_picture(Icon icon, const ButtonLook& look) {
    // A tone in the look wins over the icon's usual one. A component that swaps sprites must pass
    // the same look again, or the new picture falls back to the default size and tone.
    return round_button_picture(icon, look.tone.value_or(usual_tone(icon)), look.diameter);
}

Button& add_sounding_button(Image& image) {
    Button& button = add_button(image);
    button.on_click.add([] {
        // The controller is looked up at each press, not when the button is built, so a button
        // also works silently while there is none.
        if (SoundController::_instance) SoundController::_instance->PlayButtonTapSound();
    });
    return button;
}

Button& add_round_button(Object& parent, std::string name, Icon icon, Vec2 at, const ButtonLook& look) {
    Image& image = add_image(parent, std::move(name), button_picture(icon, look), at);
    return look.quiet ? add_button(image) : add_sounding_button(image);
}

Button& add_corner_button(Object& canvas, std::string name, Icon icon, Vec2 corner, int slot, const ButtonLook& look) {
    // At the usual diameter of 88, slot 0 is inset by 14 + 44 = 58 both ways, and slot 1 by 170
    // across and 58 up or down. The pitch of 112 leaves 24 between neighbours, and buttons of 112
    // or more would touch.
    const Vec2 inset = Vec2(kCornerGap + look.diameter / 2) + Vec2(slot * kSlotPitch, 0);
    return add_round_button(add_anchor(canvas, corner, -corner * inset), std::move(name), icon, {}, look);
}

Button& add_word_button(Object& parent, std::string name, std::string words, Vec2 at, Vec2 size, const Tone& tone) {
    Image& pill = add_image(parent, std::move(name), pill_picture(size, tone), at);
    // The words get 44 less width and 18 less height than the pill, and sit 3 higher than its
    // middle.
    add_text(pill.object(), "Words", std::move(words), typesetter(size - Vec2(44, 18), outlined(30, tone)), {0, 3});
    return add_sounding_button(pill);
}
