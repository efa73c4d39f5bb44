#pragma once

#include "engine/engine.h"

// The pause popup: freezes the game until Resume, or leaves the level with Home.
class Pause : public Component {
public:
    Ref<Object> pausePopupParent;
    Ref<Object> popup;            // the panel that scales in and out
    int selectionSceneIndex = 0;  // the build index that Home opens

    void PauseClicked();
    void ResumeClick();
    void Home();

private:
    void on_disabled() override;
    void unfreeze();
    Routine PausePopupEnableDelay();
    Routine PausePopUpCloseDelay();

    bool is_open_ = false;
};
