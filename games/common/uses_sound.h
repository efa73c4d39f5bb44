#pragma once

#include "engine/core/scenes.h"

// Gives a component its kitchen's sound controller. It is looked up on first use, since a message can arrive before the
// component has started.
template <class Controller>
class UsesSoundOf {
protected:
    Controller& soundController() {
        if (!found_) found_ = find_first<Controller>();
        return found_;
    }

private:
    Ref<Controller> found_;
};
