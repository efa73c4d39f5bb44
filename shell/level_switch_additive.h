#pragma once

#include "engine/engine.h"

// One of a pair: the switch on a scene's camera opens a second scene over it, and the one in that scene closes it
// again.
class LevelSwitchAdditive : public Component {
public:
    static constexpr const char* kCameraName = "Burger Main Camera";  // where the closing switch finds the opening one

    bool loadAdditive = false;    // the opening switch
    std::string thisLevelName;    // what the closing switch unloads
    Ref<Object> thisLevelParent;  // hidden while the second scene is open
    Ref<Object> cameraGO;

    void LevelSwitch(std::string levelName);
    void ReloadAgain() { set_in_front(true); }
    void messages(Messages& m) override { m.add("ReloadAgain", &LevelSwitchAdditive::ReloadAgain); }

private:
    void set_in_front(bool in_front);
};
