// The last step: a box is chosen, and the three donuts are dragged into it.
#pragma once

#include "engine/engine.h"

class MANAGER_DonutMaker;

// Shows the chosen box, opens its lid and arms the donuts.
class SideBarBoxesSelected : public Component {
public:
    static constexpr Vec3 kPlateBesideBox{-4.54f, 4.22f, 7.26f};

    Ref<Object> boxesParent;  // its collider is the drop zone
    Ref<Object> finalDonutPlate;
    std::vector<Ref<Object>> boxes, boxesAnchor;
    std::vector<Vec3> rotateVector;  // each lid's angles when open
    std::vector<Ref<Object>> donutReadyForDragInBox;
    bool isBoxSelected = false;  // a choice is being shown
    bool isOnce = false;         // the banner has been shown
    Ref<MANAGER_DonutMaker> _managerDonut;

    void boxesSelected(int index);

private:
    Routine boxesAppear(int index);
};

class DonutBoxesSelect : public Component {
public:
    Ref<SideBarBoxesSelected> _sidebarBoxesSelected;
    Ref<Object> videoIcon;

    void ObjectPointerDown(int index);

private:
    void on_start() override { start(VideoShownE()); }
    Routine VideoShownE();
};

// On the group of boxes. It takes each donut into the next slot, and ends the level after the third.
class Boxes_Donut_Manager : public Component {
public:
    static constexpr Vec3 kPlateAway{-9, 4.22f, 7.26f};
    static constexpr Vec3 kFullBoxPlace{-4.15f, 4.24f, 8.86f};

    int DonutCountInBoxes = 0;
    std::vector<Vec3> donutsArrayPos_Boxes;
    std::vector<Ref<Object>> Boxes_donuts;
    Ref<Object> DonutInBoxesParent, donutBoxColl, boxSideBar, finalDonutPlate, plateDonutParent;
    bool donutStartMoveToBox = false;  // one donut travels at a time
    Ref<MANAGER_DonutMaker> _managerDonut;

    void donutMoveBoxesAnim(Object& donut);

private:
    Routine donutMoveBoxesAnimE(Ref<Object> donut);
};
