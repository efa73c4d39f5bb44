// What every part of the burger game reaches through a static instance.
#pragma once

#include "engine/engine.h"
#include "shell/sound/sound_controller.h"

// The star burst that ends each step, and the celebration that ends the scene. Each of the three scenes has one.
class ParticleSimulate : public Component {
public:
    static inline Ref<ParticleSimulate> _instance;

    Ref<Component> particle;  // bursts whenever its object is shown
    Ref<Object> doneParticle;

    void SimulateStar() {
        particle->object().hide().show();
        SoundController::_instance->PlayDoneEffectSound();
    }
    void DoneParticle() { doneParticle->show(); }

private:
    void on_created() override { _instance = this; }
};

namespace Burger {

inline constexpr const char* kManagerName = "BurgerMakingMANAGER";
inline constexpr const char* kBunScene = "BunMaking";
inline constexpr const char* kPattyScene = "PattyOrSteakMaking";

inline SoundController& sounds() { return SoundController::_instance; }

}  // namespace Burger
