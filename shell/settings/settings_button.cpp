/*
 * Opens and closes a row of home, music and sound buttons around a settings button, and flips the
 * two sound switches. The switches are kept outside this component, and show_switches() rereads
 * both after a change. The scene must hold a Donut::SoundController, which the clicks use, and a
 * Fade for the way home.
 */
#include "shell/settings/settings_button.h"

#include "engine/ui/button.h"
#include "shell/exit.h"
#include "shell/my_constants.h"
#include "shell/my_utils.h"
#include "shell/scene_names.h"
#include "shell/sound/music_switch.h"

void SettingsButton::on_start() {
    _soundController = find_first<Donut::SoundController>();
    _fade = find_first<Fade>();
    musicBtnImage = music->require<Image>();
    soundBtnImage = sound->require<Image>();
    show_switches();
    // Kept as the size to return to when the row closes.
    setting_size = setting->local_scale();
}

void SettingsButton::show_switches() {
    musicBtnImage->sprite = is_music_on() ? musicOnSprite : musicOffSprite;
    soundBtnImage->sprite = MyUtils::GetBool(MyConstants::SFX_KEY_SOUND) ? soundOnSprite : soundOffSprite;
}

void SettingsButton::SettingButtonClick() {
    _soundController->PlayButtonTapSound();
    setting->require<Button>().interactable = false;
    settingClick = !settingClick;
    bounce(settingClick ? Vec2(setting->local_scale()) : setting_size);
    const auto send = [this](Object& button, Vec3 open_place, float time) {
        // Closed buttons rest at their parent's origin, so closing sends them to zero whatever
        // their open places are.
        glide(button, settingClick ? open_place : Vec3(0), time, settingClick ? Ease::OutBack : Ease::InBack, 0.1f);
    };
    send(home, home_pos, 0.2f);
    send(music, music_pos, 0.2f);
    send(sound, sound_pos, 0.4f);
    // Half a second covers the longest glide, 0.4 for the sound button, so a second click cannot
    // turn the row round midway.
    call_later("EnableSettingsButton", 0.5f, [this] { EnableSettingsButton(); });
}

// Overshoots by 0.1 and settles: size 1 grows to 1.1, then returns to 1. The second resize is
// given 0.21, just past the 0.2 of the first.
void SettingsButton::bounce(Vec2 size) {
    resize(setting, Vec3(size + 0.1f, 1), 0.2f, Ease::OutBack);
    resize(setting, Vec3(size, 1), 0.1f, Ease::Linear, 0.21f);
}

void SettingsButton::EnableSettingsButton() { setting->require<Button>().interactable = true; }

void SettingsButton::MusicBtnClick() {
    _soundController->PlayButtonTapSound();
    toggle_music(_soundController.get());
    show_switches();
}

void SettingsButton::SoundBtnClick() {
    _soundController->PlayButtonTapSound();
    // A key never stored reads false, so the first press turns the effects on.
    MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, !MyUtils::GetBool(MyConstants::SFX_KEY_SOUND));
    show_switches();
}

void SettingsButton::HomeButtonClick(std::string scene) {
    Exit::stopAtLoading = true;
    _soundController->PlayButtonTapSound();
    _fade->FadeIn();
    start(switchToHome(std::move(scene)));
}

// Waits a second between the start of the fade and the load, and holds its own copy of the name
// meanwhile.
Routine SettingsButton::switchToHome(std::string scene) {
    co_await seconds(1);
    load_scene(scene);
}

void SettingsButton::Mainmenu() { load_scene(kMainMenuScene); }
