// The title screens of the dishes that have one.
#pragma once

#include "engine/services/links.h"
#include "engine/ui/image.h"
#include "shell/menus/pulsing_menu.h"

class Exit;
class Fade;

class MenuWithMusicSwitch : public PulsingMenu {
public:
    TexturePtr soundOn, soundOff;
    Ref<Image> imgSound;

protected:
    void show_music_switch();
};

// Its scene must hold an Exit. Every tap on Play starts a sequence of its own.
class Burger_MainmenuManager : public MenuWithMusicSwitch {
public:
    Ref<Object> loadingGO;
    Ref<Image> liquid;    // the loading bar
    Ref<Object> ketchup;  // slides along it, from local (73, 104) to (-223, 104)

    void PlayButtonMethod();
    void SoundButton();

private:
    void on_start() override;
    Routine PlayE();

    Ref<Fade> _fade;
    Ref<Exit> exit;
    float fill = 0;
    float xKetchup = 73;
};

class Pizza_MainmenuManager : public PulsingMenu {
public:
    Ref<Object> loadingGO;
    Ref<Image> imgOfPizza;  // the loading bar

    void PlayButtonMethod();

private:
    void on_start() override;
    Routine PlayE();

    Ref<Fade> _fade;
    float fill = 0;
};

// Its scene must hold the candy sound controller and a Fade.
class HalloweenCandy_MainmenuManager : public MenuWithMusicSwitch {
public:
    Ref<Object> loadingGO;  // holds a LoadingManager

    void PlayButtonMethod();
    void SoundButton();

private:
    void on_start() override;
    Routine PlayButtonMethodE();

    bool isClicked = false;
};

// A title screen with no pulse, whose links open at once.
class PlainMenu : public Component {
public:
    Ref<Object> loadingGO;
    std::string moreLink = MyConstants::MORE_GAMES;

    void MoreGames() { open_link(moreLink); }
    void RateUs() { open_link(MyConstants::RATE_URL); }
    void PrivacyPolicy() { open_link(MyConstants::PRIVACY); }
};

// The donuts'. Its loading panel knows which scene to open.
class MainmenuManager : public PlainMenu {
public:
    void PlayMethod();

private:
    void on_start() override;
};

namespace susuage {

class Sausage_MainmenuManager : public PlainMenu {
public:
    Sausage_MainmenuManager() { moreLink = MyConstants::MORE_URL; }

    void PlayMethod();

private:
    void on_start() override;
};

}  // namespace susuage

// A button that opens the page of another game.
class FeatureAd : public Component {
public:
    std::string featureAdLnk;

    void featureAd() { open_link(featureAdLnk); }
};
