/*
 * Fits the swipe oven to the cake: the button leads to the cake's own door, the door shows the
 * baked cake while the oven is hot, and the pan reports to the manager once it has been set aside.
 */
#pragma once

#include "games/cake/cake_manager.h"
#include "games/cake/swipe_oven.h"

class Cake_BakingPan : public SwipeOvenPan {
public:
    Ref<Cake_Manager> _cakeManager;

private:
    void ready_collider() override;
    void came_to_oven() override { debug_log("trayAniHai"); }
    void report_baked() override { _cakeManager->CakeBaked(); }
};

class Cake_OvenDoor : public SwipeOvenDoor {
public:
    Ref<Object> cakeBakedOfBakingPan;

private:
    Routine DoorCloseNowBakingE() override;
};

class Cake_OvenButton : public SwipeOvenButton {
public:
    Ref<Cake_OvenDoor> _cakeOvenDoor;

private:
    SwipeOvenDoor& door() override { return *_cakeOvenDoor; }
};
