#pragma once

#include "games/common/two_press_switch.h"
#include "games/pizza/pizza_manager.h"
#include "games/pizza/uses_pizza_sound.h"

// The first press lights the stove and brings the pot onto it; the second, once the sauce has cooked, reports.
class StoveBtn : public TwoPressSwitch, UsesPizzaSound {
public:
    static constexpr Vec3 kPotOnStove{-5.8f, -3.3f, 11.5f};

    Ref<Object> fireFlameGO, potSauce, hintGO, potSteamParticle;
    Ref<MANAGER_PizzaMaking> _manager;

    void CanIntract() { start(CanIntractE()); }
    void messages(Messages& m) override { m.add("CanIntract", &StoveBtn::CanIntract); }

private:
    void on_press() override;
    Routine CanIntractE();
    Routine FryingPanAnimE();
};
