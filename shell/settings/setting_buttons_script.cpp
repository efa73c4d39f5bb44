/*
 * Folds and unfolds the home and music buttons by giving each a short-lived PositionTween. The
 * settings button is disabled during the slide, and settigAnimFinish() enables it again and
 * removes the tweens. The music sprite follows the stored switch, not a flag of its own.
 */
#include "shell/settings/setting_buttons_script.h"

#include "engine/services/links.h"
#include "engine/services/resources.h"
#include "engine/tween/tween_component.h"
#include "engine/ui/button.h"
#include "shell/my_constants.h"
#include "shell/sound/music_switch.h"

void SettingButtonsScript2::on_start() {
    exit = find_first<Exit>();
    _soundController = find_first<SoundController>();
    imgMusicBtn = musicBtn->require<Image>();
    musicOnSprite = load_sprite(musicOnLocation);
    musicOffSprite = load_sprite(musicOffLocation);
    debug_log(musicOnLocation);
    show_music_switch();
}

void SettingButtonsScript2::show_music_switch() {
    imgMusicBtn->sprite = is_music_on() ? musicOnSprite : musicOffSprite;
}

void SettingButtonsScript2::play_tap() {
    if (_soundController) _soundController->PlayButtonTapSound();
}

void SettingButtonsScript2::settingBtnClick() {
    settingBtn->require<Button>().interactable = false;
    settingClick = !settingClick;
    // Unfolding lowers a button from where it stands: home at y 200 goes to 133.3. Folding aims at
    // the settings button's local position, which fits only because they share a parent.
    const auto slide = [this](Object& button, float drop) -> PositionTween& {
        PositionTween& tween = button.add<PositionTween>();
        tween.from = button.local_position();
        tween.to = settingClick ? settingBtn->local_position() : Vec3(tween.from.x, tween.from.y - drop, 0);
        tween.duration = 0.2f;
        return tween;
    };
    slide(homeBtn, kHomeDrop);
    // Both slides last 0.2 seconds, so the end of one serves for both.
    slide(musicBtn, kMusicDrop).on_finished.add(*this, &SettingButtonsScript2::settigAnimFinish);
}

void SettingButtonsScript2::settigAnimFinish() {
    settingBtn->require<Button>().interactable = true;
    // Every click adds new tweens, so the finished ones must go or they would gather on the
    // buttons.
    for (Object* button : {homeBtn.get(), musicBtn.get(), rateBtn.get()}) {
        if (PositionTween* tween = button ? button->get<PositionTween>() : nullptr) tween->destroy();
    }
    play_tap();
}

void SettingButtonsScript2::MusicBtnClick() {
    // The switch changes first, because the sprite is chosen from its new state.
    toggle_music(_soundController.get());
    show_music_switch();
}

void SettingButtonsScript2::HomeButtonClick(std::string scene) {
    if (exit) exit->StopIEnum();
    play_tap();
    load_scene(scene);
}

void SettingButtonsScript2::RateButtonClick() {
    play_tap();
    open_link(MyConstants::RATE_URL);
}
