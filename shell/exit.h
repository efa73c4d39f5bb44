#pragma once

#include "engine/engine.h"

// The "really quit?" popup. A level holds one without its button, or without any of its objects, for the flags.
class Exit : public Component {
public:
    Ref<Object> exitPopupParent;
    Ref<Object> popup;  // the panel that scales in and out
    Ref<Object> exitButtonGO;
    bool isMainMenu = false;  // only then is the button shown
    float exitDelay = 3;      // from the start until `stopAtLoading` is cleared

    static inline PerLaunch<bool> stopExitPopUp{false};  // the pause popup is open
    static inline PerLaunch<bool> stopAtLoading{true};   // opening the popup must not freeze the game
    static inline Ref<Exit> exit;

    void ExitClicked();
    void YesClick() { quit_application(); }
    void NoClick();
    // To be called before leaving the scene.
    void StopIEnum();
    Routine EnableExitClick();
    Routine AnimStopE(float time);

    void messages(Messages& m) override { m.add("EnableExitClick", &Exit::EnableExitClick); }

private:
    void on_created() override { exit = this; }
    void on_start() override;
    void on_disabled() override;
    Routine hide_after(float delay);
    Routine ExitPopupCloseDelay() { return hide_after(0.21f); }
    Routine wait5sec() { return hide_after(0.5f); }  // over the pause popup; half a second, despite its name

    bool is_open_ = false;
};
