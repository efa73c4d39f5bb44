#pragma once

#include "shell/keep_first.h"
#include "shell/sound/kitchen_sounds.h"

// The first one lives for the rest of the run. Its users search for it.
class SoundController_pizza : public KitchenSounds {
    void on_created() override { keep_first(kept_, *this); }

    static inline Ref<SoundController_pizza> kept_;
};
