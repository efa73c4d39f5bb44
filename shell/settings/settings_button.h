#pragma once

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "shell/fade.h"
#include "shell/sound/donut_sound_controller.h"

// Home, music and effects buttons that spring out from behind a settings button. Its scene must hold the donut sound
// controller and a Fade.
class SettingsButton : public Component {
public:
    Ref<Object> setting;
    Ref<Object> home, music, sound;  // folded, they sit at local (0, 0, 0)
    TexturePtr musicOnSprite, musicOffSprite, soundOnSprite, soundOffSprite;
    Vec3 home_pos{0}, music_pos{0}, sound_pos{0};

    void SettingButtonClick();
    void MusicBtnClick();
    void SoundBtnClick();
    void HomeButtonClick(std::string scene);
    void Mainmenu();

private:
    void on_start() override;
    void show_switches();
    void bounce(Vec2 size);
    void EnableSettingsButton();
    Routine switchToHome(std::string scene);

    Ref<Image> musicBtnImage, soundBtnImage;
    Vec2 setting_size{1};
    Ref<Donut::SoundController> _soundController;
    Ref<Fade> _fade;
    bool settingClick = false;  // open
};
