#pragma once

#include "shell/menus/pulsing_menu.h"

class Exit;
class Fade;

// The main menu. Its scene must hold an Exit; a Fade and the sound controller are used if they are there.
class Cake_MainmenuManager : public PulsingMenu {
public:
    Ref<Object> loading;

    void PlayButtonMethod();

private:
    void on_start() override;
    Routine PlayE();

    Ref<Fade> _fade;
    Ref<Exit> exit;
    bool playClicked = false;
};
