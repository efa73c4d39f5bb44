#pragma once

#include "engine/engine.h"

// Runs the first scene: sets the screen up, writes the preferences that a launch needs and opens the main menu.
class SplashManager : public Component {
public:
    void SetScreenResolution(int newHeight);
    void SceneLoad();

private:
    void on_created() override;
    void on_start() override;
};

namespace DonutGame {

// The same for the donut items, leaving the screen as it is.
class SplashManager : public Component {
    void on_start() override;
    Routine SceneChange();
};

}  // namespace DonutGame
