#pragma once

#include "engine/engine.h"
#include "shell/sound/sound_controller.h"

// Gives a component of the cake, cupcake and pancake kitchens the shell's sound controller. It is looked up on first
// use, since a message can arrive before the component has started.
class UsesSound {
protected:
    SoundController& soundController() {
        if (!found_) found_ = find_first<SoundController>();
        return found_;
    }

private:
    Ref<SoundController> found_;
};
