#pragma once

#include "engine/core/scenes.h"
#include "shell/scene_names.h"

namespace susuage {

// The button of the popup that ends the sausage dishes.
class FinalDonePopup : public Component {
public:
    void FinalDoneButton() { load_scene_async(kHubScene); }
};

}  // namespace susuage
