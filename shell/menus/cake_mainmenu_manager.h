#pragma once

#include "engine/engine.h"

class Exit;
class Fade;
class SoundController;

// The main menu. Its scene must hold an Exit; a Fade and the sound controller are used if they are there.
class Cake_MainmenuManager : public Component {
public:
    std::string moreLink, rateLink, privacyLink;
    Ref<Object> playBtnGO, moreGameBtnGO, rateUsBtnGO;
    Ref<Object> loading;

    void PlayButtonMethod();
    void RateUsButtonMethod();
    void MoreGamesButtonMethod();
    void PrivacyPolicy();

private:
    void on_start() override;
    void acknowledge(Object& button);
    Routine PopAnimE();
    Routine ButtonClickAnimE();
    Routine PlayE();

    Ref<SoundController> _soundController;
    Ref<Fade> _fade;
    Ref<Exit> exit;
    Ref<Object> btnGO;  // the button pressed last
    bool isAnim = true;
    bool playClicked = false;
};
