// The screens that offer a choice of recipes and hand over to a loading panel.
#pragma once

#include "engine/engine.h"

// The candy apples: three pages side by side, turned by swipes or buttons.
class SelectionHalloweenCandy : public Component {
public:
    static constexpr float kPageWidth = 900;
    static constexpr float kLongestTap = 30;  // in pixels; a longer move is a swipe

    Ref<Object> levelParent;  // holds the pages; the scene places it at local x 900, which shows the first
    float x = kPageWidth;     // where it is, or is going
    Ref<Object> loadingGO;    // holds a LoadingManager

    // Only the first call counts.
    void SelectLevel(int level);
    void Left() { slide(kPageWidth); }
    void Right() { slide(-kPageWidth); }

private:
    void on_update() override;
    void slide(float by);
    Routine SelectLevelE();

    float xLastPos = 0;     // where the press began
    float xCurrentPos = 0;  // where it was let go
    float xDiff = 0;        // how far it moved, leftwards below 0
    bool islevelSelected = false;
};

// Its buttons name the scene to open.
class SelectionManager : public Component {
public:
    Ref<Object> loadingGO;

    void LoadScene(std::string scene);
    void BackButton();

private:
    Routine LoadSceneE(std::string scene);
};

namespace susuage {

class SausageSelectionManager : public Component {
public:
    Ref<Object> loadingGO;  // holds a susuage::LoadingManager

    void LevelSelect(std::string scene);
};

}  // namespace susuage
