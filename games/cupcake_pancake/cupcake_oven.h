#pragma once

#include "games/cake/swipe_oven.h"
#include "games/cupcake_pancake/cupcake_manager.h"

// The tray of four cups. It takes touches only for as long as the oven has its turn.
class CupCake_BakingPan : public SwipeOvenPan {
public:
    Ref<CupCake_Manager> _cupCakeManager;

private:
    void ready_collider() override { _boxCollider->enable(); }
    void door_shut() override { _boxCollider->disable(); }
    void report_baked() override { _cupCakeManager->CakeBaked(); }
};

class CupCake_OvenDoor : public SwipeOvenDoor {
public:
    std::vector<Ref<Object>> cakeBakedOfBakingPan;

private:
    Routine DoorCloseNowBakingE() override;
};

class CupCake_OvenButton : public SwipeOvenButton, UsesSound {
public:
    Ref<CupCake_OvenDoor> _cupCakeOvenDoor;

private:
    SwipeOvenDoor& door() override { return *_cupCakeOvenDoor; }
    void switched_off() override { soundController().StopStoveOnSound(); }
};
