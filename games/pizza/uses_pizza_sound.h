#pragma once

#include "engine/core/scenes.h"
#include "shell/sound/pizza_sound_controller.h"

// Gives a tool of the pizza kitchen its sound controller, which is looked up on first use.
class UsesPizzaSound {
protected:
    SoundController_pizza& soundController() {
        if (!found_) found_ = find_first<SoundController_pizza>();
        return found_;
    }

private:
    Ref<SoundController_pizza> found_;
};
