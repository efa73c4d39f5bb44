#pragma once

#include "shell/sound/kitchen_sounds.h"

// The sound of the menus and of the cake, cupcake, pancake and burger games. The first one lives for the whole run.
class SoundController : public KitchenSounds {
public:
    static inline Ref<SoundController> _instance;
    Ref<AudioSource> _burgerBGMusic;

    void PlayBurgerBgMusic() { play_music(_burgerBGMusic); }
    void StopBurgerBgMusic() { _burgerBGMusic->stop(); }

    void messages(Messages& m) override;

private:
    void on_created() override;
    void stop_own_music() override;
};
