#pragma once

#include "engine/engine.h"
#include "shell/my_constants.h"
#include "shell/sound/basic_sounds.h"

// A title screen whose play button pulses while it waits, and whose other buttons open web pages.
class PulsingMenu : public Component {
public:
    std::string moreLink = MyConstants::MORE_GAMES;
    std::string rateLink = MyConstants::RATE_URL;
    std::string privacyLink = MyConstants::PRIVACY;
    Ref<Object> playBtnGO, moreGameBtnGO, rateUsBtnGO;
    bool isAnim = true;  // the idle pulse goes on while this holds

    void RateUsButtonMethod();
    void MoreGamesButtonMethod();
    void PrivacyPolicy();

protected:
    void start_idle_pulse(float first_wait = 2) { start("PopAnimE", PopAnimE(first_wait)); }
    // Ends the idle pulse at once and answers the tap.
    void acknowledge_play();

    Ref<BasicSounds> _soundController;  // plays the taps, if there is one

private:
    void acknowledge(Object& button);
    void RateUs();
    void MoreGames();
    Routine PopAnimE(float first_wait);
    Routine ButtonClickAnimE();

    Ref<Object> btnGO;  // the button pressed last
};
