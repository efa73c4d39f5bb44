#pragma once

#include "engine/engine.h"
#include "games/donut_bread/gameplay_selection.h"

// The hub's level table: four parallel lists, indexed by level number minus 1.
class LevelsManager : public Component {
public:
    std::vector<Ref<Object>> levelBtns;
    std::vector<std::string> sceneNames;
    std::vector<int> setConstant;  // the level's variant
    std::vector<gameplay_selection::DonutGP_Type> donutType;
    Ref<Object> loading;

    // Opens a level, counted from 1. Only the first call counts.
    void LoadGame(int levelNum);

private:
    void on_start() override;
    Routine LoadGameplayIE();
    Routine AnalyticsCall();

    int levelNumber = 0;
    bool clickedOnce = false;
};
