#pragma once

#include "games/cake/batter_bowl.h"

// A batter bowl whose pour the camera follows.
class FollowedBowl : public BatterBowl {
public:
    Ref<Object> camPosForTransferToPastryBag;

protected:
    FollowedBowl() : BatterBowl(0.7f) {}

    Routine start_pour(Vec3 place);
    Routine finish_pour();
};

// Pours into the piping bag.
class CupCake_Bowl : public FollowedBowl {
public:
    static constexpr Vec3 kBagPlace{7.761f, 0, 8.824f};

    Ref<Object> pastryBag;
    Ref<Object> camPosForFoldingPastryBag;

    void CanTransferMixture() override;

private:
    void on_trigger_enter(Object& other) override;
    Routine CakeMixtureToPastryBag();
};

// Pours into the frying pan.
class PanCake_Bowl : public FollowedBowl {
public:
    Ref<Object> panCakePan;
    Ref<Object> cakeMixtureBakingPan;

    void CanTransferMixture() override;

private:
    void on_trigger_enter(Object& other) override;
    Routine CakeMixtureToFryingPanE();
};
