#pragma once

#include "engine/engine.h"

// A level button that is an object in the room, and opens its level by itself.
class Cake_LevelManager : public Component {
public:
    std::string levelName;
    int levelNumber = 0;
    int setConstant = 0;  // the level's variant
    bool canClick = false;
    Ref<Object> currentImage;
    Ref<Object> loading;

    bool IsPointerOverUIObject() const;

private:
    void on_start() override;
    void on_press() override;
    Routine LoadGameplayIE();
    Routine AnalyticsCall();
};

namespace DonutGame {

// Shows its picture and opens nothing.
class Cake_LevelManager : public Component {
public:
    Ref<Object> currentImage;

private:
    void on_start() override { currentImage->show(); }
};

}  // namespace DonutGame
