// The blender and the oven of the bun scene.
#pragma once

#include "games/burger/bun_manager.h"
#include "games/common/hinted_oven.h"
#include "games/common/stand_mixer.h"

// Fits the shared mixer head to this scene by setting where the bowl sits in and out of the
// machine, and by telling the manager when the dough is made.
class Burger_BlenderMachine : public MixerHead {
public:
    static constexpr Vec3 kBowlIn{-1.747f, -0.3177f, 0.3395f}, kBowlOut{-1.747f, -0.33f, 0.191f};

    Ref<BunMakingManager> _manager;

    Burger_BlenderMachine() : MixerHead({}) {
        bowlInPos = kBowlIn;
        bowlOutPos = kBowlOut;
    }
    // The manager sends this spelling, so it is passed on to the differently spelled method.
    void CanInteract() { CanIntract(); }
    void messages(Messages& m) override {
        m.add("CanInteract", &Burger_BlenderMachine::CanInteract);
        // Without this call the messages of the base class would not be registered.
        MixerHead::messages(m);
    }

private:
    void report() override { _manager->object().send("BowlDoughMade"); }
};

class Burger_BlenderButton : public MixerSwitch {
    void sound_motor(bool running) override {
        running ? Burger::sounds().PlayFlourMixerSound() : Burger::sounds().StopFlourMixerSound();
    }
};

class Burger_OvenDoor : public HintedOvenDoor {
public:
    Ref<BunMakingManager> _manager;
    Ref<Object> camForBaking, camAfterBaking;

private:
    void play_door_sound() override { Burger::sounds().PlayOvenDoorSound(); }
    Routine DoorCloseNowBakingE() override;
    // Starts the manager's closing routine, which leaves the oven and ends the scene's play.
    void report() override { _manager->object().send("BunMadeE"); }
};

class Burger_OvenButton : public HintedOvenSwitch {};

class Burger_BakingPan : public HintedOvenTray {
public:
    Ref<Object> trayInfrontOfOven, trayInsideOven, trayAfterBaked;

private:
    // Read from marker objects at each call, so moving a marker in the scene moves the tray's
    // stop.
    Places places() const override {
        return {trayInfrontOfOven->local_position(), trayInsideOven->local_position(),
                trayAfterBaked->local_position()};
    }
};
