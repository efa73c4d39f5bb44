#pragma once

#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "shell/exit.h"
#include "shell/sound/sound_controller.h"

// Home and music buttons that drop down from behind a settings button, and a rate button that stays where the scene
// put it. All four have one parent.
class SettingButtonsScript2 : public Component {
public:
    static constexpr float kHomeDrop = 66.7f, kMusicDrop = 124.1f;

    Ref<Object> settingBtn, homeBtn, musicBtn, rateBtn;
    std::string musicOnLocation, musicOffLocation;  // the resource paths of the music button's sprites

    void settingBtnClick();
    void MusicBtnClick();
    void HomeButtonClick(std::string scene);
    void RateButtonClick();

private:
    void on_start() override;
    void show_music_switch();
    void play_tap();
    void settigAnimFinish();

    Ref<SoundController> _soundController;
    Ref<Image> imgMusicBtn;
    TexturePtr musicOnSprite, musicOffSprite;
    Ref<Exit> exit;
    bool settingClick = true;  // folded
};
