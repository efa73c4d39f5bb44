#pragma once

#include "engine/engine.h"

class Button;

// Slides the hub's strip of seven pages: by itself to the last one, then a page at a time with the arrows.
class PanelNavigation : public Component {
public:
    int selectedIndex = 0;
    Ease anim = Ease::OutQuad;
    Ref<Object> GamePlayPanel;
    float duration = 0;                 // of a slide by one page
    std::vector<int> positions;         // the strip's local x for each page
    Ref<Button> rightArrow, leftArrow;  // they rest at scale 0.75, the left one mirrored
    bool rehndeDo = false;              // an arrow has been used
    bool navigating = false;            // the automatic slide is running

    void MoveToLevel();
    void Right();
    void Left();

private:
    void on_start() override;
    void on_update() override;
    void turn_page(int pages, Button& arrow, Vec3 pressed_scale, Vec3 rest_scale);
};
