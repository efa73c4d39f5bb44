/*
 * Builds the fold-out settings beside the pause button. add_buttons makes the same four buttons
 * for every dish, and an overload of wire ties them to one of two shell components, which answer
 * the taps. The component without an effects switch gets one from TrailingEffectsSwitch, placed by
 * following the music button. Tucked derives each button's size from its position, so nothing has
 * to tell it whether the panel is open.
 */
#include "content/props/ui/settings_panel.h"

#include "content/props/ui/buttons.h"
#include "content/props/ui/interface.h"
#include "engine/services/resources.h"
#include "shell/my_constants.h"
#include "shell/my_utils.h"
#include "shell/scene_names.h"
#include "shell/settings/setting_buttons_script.h"
#include "shell/settings/settings_button.h"

namespace {

constexpr Vec2 kBesidePause{146, -54};
constexpr ButtonLook kLook{.diameter = 80};
// The panel is drawn this much larger than its own units, which spreads the fixed drops of the buttons.
constexpr float kSpread = 1.5f;
// Taken from the component that slides the buttons, so that both kinds of panel open to the same
// drops.
constexpr float kHomeDrop = SettingButtonsScript2::kHomeDrop, kMusicDrop = SettingButtonsScript2::kMusicDrop;
// One more step of the same spacing: if home dropped 60 and music 110, effects would drop 160.
constexpr float kEffectsDrop = 2 * kMusicDrop - kHomeDrop;

// Shrinks a button away as it slips behind the gear, so that a shut panel neither shows nor takes touches.
class Tucked : public Component {
    void on_enabled() override { on_settled(); }
    void on_settled() override {
        // Buttons drop towards negative y, so the sign is turned. The scale is 0 behind the gear,
        // a half at 40% of the home drop and full from 80%, before even the nearest button
        // arrives.
        object().set_local_scale(glm::smoothstep(0.f, kHomeDrop * 0.8f, -object().local_position().y));
    }
};

// The effects switch of the panel that has none of its own: it trails below the music button.
class TrailingEffectsSwitch : public Component {
public:
    explicit TrailingEffectsSwitch(Object& music) : music_(music) {}

    void toggle() {
        SoundController& sounds = SoundController::_instance;
        // Asked for before the switch is thrown, so the tap that turns the effects off still comes
        // while they are on.
        sounds.PlayButtonTapSound();
        is_on() ? sounds.DisableSFXsound() : sounds.EnableSFXsound();
        // Reads the stored setting again, so it has to follow the call that changes it.
        show_switch();
    }

private:
    static bool is_on() { return MyUtils::GetBool(MyConstants::SFX_KEY_SOUND); }
    void on_start() override { show_switch(); }
    // Scales the music button's place, so both slide together: when music is halfway down, effects
    // is halfway to its own drop.
    void on_settled() override { object().set_local_position(music_->local_position() * kEffectsDrop / kMusicDrop); }
    void show_switch() { object().require<Image>().sprite = is_on() ? on_ : off_; }

    Ref<Object> music_;
    TexturePtr on_ = button_picture(Icon::Effects, kLook), off_ = button_picture(Icon::EffectsOff, kLook);
};

struct Buttons {
    Button &effects, &music, &home, &gear;
};

// The panels play their own taps.
Buttons add_buttons(Object& panel) {
    const auto add = [&](std::string name, Icon icon) -> Button& {
        const TexturePtr picture = button_picture(icon, kLook);
        // Dividing by the spread cancels the panel's scale: a picture 90 wide is laid out at 60
        // units and shows at 90 again. Only the distances between the buttons grow.
        return add_button(add_image(panel, std::move(name), picture, {}, picture->size() / kSpread));
    };
    // Braces evaluate in order, so the gear is made last, after the buttons that slide out from
    // behind it. The order must also match the members of Buttons.
    const Buttons buttons{add("SettingsEffects", Icon::Effects), add("SettingsMusic", Icon::Music),
                          add("SettingsHome", Icon::Home), add("Settings", Icon::Gear)};
    // The gear is left out: it rests at 0, where Tucked would shrink it to nothing.
    for (Button* button : {&buttons.effects, &buttons.music, &buttons.home}) button->object().add<Tucked>();
    return buttons;
}

const char* home_scene(DishFamily family) {
    switch (family) {
        case DishFamily::Burger: return kBurgerMenuScene;
        case DishFamily::Candy: return kCandyMenuScene;
        case DishFamily::Pizza: return kPizzaMenuScene;
        case DishFamily::Sausage: return kSausageMenuScene;
        case DishFamily::Donut: return kDonutMenuScene;
        // Bread ends up here too, as does any family without a case above.
        default: return kMainMenuScene;
    }
}

void wire(SettingsButton& panel, const Buttons& buttons, std::string home) {
    panel.setting = buttons.gear.object();
    panel.home = buttons.home.object();
    panel.music = buttons.music.object();
    panel.sound = buttons.effects.object();
    // The open positions, in the panel's own units; on the canvas each is half as far again.
    panel.home_pos = {0, -kHomeDrop, 0};
    panel.music_pos = {0, -kMusicDrop, 0};
    panel.sound_pos = {0, -kEffectsDrop, 0};
    panel.musicOnSprite = button_picture(Icon::Music, kLook);
    panel.musicOffSprite = button_picture(Icon::MusicOff, kLook);
    panel.soundOnSprite = button_picture(Icon::Effects, kLook);
    panel.soundOffSprite = button_picture(Icon::EffectsOff, kLook);
    buttons.gear.on_click.add(panel, &SettingsButton::SettingButtonClick);
    buttons.music.on_click.add(panel, &SettingsButton::MusicBtnClick);
    buttons.effects.on_click.add(panel, &SettingsButton::SoundBtnClick);
    buttons.home.on_click.add(panel, &SettingsButton::HomeButtonClick, home);
    // A second tap would start the fade again.
    buttons.home.on_click.add([&button = buttons.home] { button.interactable = false; });
}

void wire(SettingButtonsScript2& panel, const Buttons& buttons, std::string home) {
    panel.settingBtn = buttons.gear.object();
    panel.homeBtn = buttons.home.object();
    panel.musicBtn = buttons.music.object();
    // This component finds its pictures by name, so they are registered as resources. Assigning
    // inside the call keeps the name it looks up and the registered one the same.
    add_sprite_resource(panel.musicOnLocation = "Buttons/MusicOn", button_picture(Icon::Music, kLook));
    add_sprite_resource(panel.musicOffLocation = "Buttons/MusicOff", button_picture(Icon::MusicOff, kLook));
    buttons.gear.on_click.add(panel, &SettingButtonsScript2::settingBtnClick);
    buttons.music.on_click.add(panel, &SettingButtonsScript2::MusicBtnClick);
    buttons.home.on_click.add(panel, &SettingButtonsScript2::HomeButtonClick, home);
    // The switch lives on the effects button but is given the music button to follow.
    buttons.effects.on_click.add(buttons.effects.object().add<TrailingEffectsSwitch>(buttons.music.object()),
                                 &TrailingEffectsSwitch::toggle);
}

}  // namespace

void add_settings_panel(Object& root, DishFamily family) {
    Object& corner = add_anchor(add_canvas(root, "SettingsCorner", kPauseButtonOrder), Anchor::kTopLeft, kBesidePause);
    // The scale belongs to a child of the anchor, so it does not stretch the offset from the
    // corner.
    Object& panel = corner.add_child("SettingsPanel", {.scale = Vec3(kSpread)});
    const Buttons buttons = add_buttons(panel);
    // These two families use the component that has an effects switch of its own; the others take
    // the one that needs the trailing switch.
    if (family == DishFamily::Donut || family == DishFamily::Bread) {
        wire(panel.add<SettingsButton>(), buttons, home_scene(family));
    } else {
        wire(panel.add<SettingButtonsScript2>(), buttons, home_scene(family));
    }
}
