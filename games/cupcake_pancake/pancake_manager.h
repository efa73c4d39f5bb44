#pragma once

#include "engine/physics/collider.h"
#include "games/cupcake_pancake/topping_manager.h"

// Its one side bar serves all three topping states. The scene shows the previous and next buttons.
class PanCake_Manager : public ToppingManager {
public:
    static constexpr Vec3 kPanOnTable{9.749f, -0.30842f, -0.074f};

    PanCake_Manager();

    Ref<Object> afterBakedCam;
    Ref<Object> fryingPanBaked;  // carries the pancake to the table
    Ref<Object> fryingPanToDisable, plateToEnable, panCake2;
    Ref<BoxCollider> boxColliderOfPan, colliderValueAfterBaked;
    Ref<TweenComponent> _tweenRotOfPanCake;

    void EnableDoneButton();

private:
    std::vector<Ref<Object>> side_bars() const override { return {creamSidebar}; }
    void state_entered(bool forward) override;
    void decorating_ended() override;
    Routine CakeBakedE() override;

    bool ended_ = false;
};
