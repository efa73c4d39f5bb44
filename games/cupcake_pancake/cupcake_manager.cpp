/*
 * Leads the cupcakes from liners to toppings by moving the camera, showing side bars and handing
 * control to the next tool. The fourth liner starts the filling, and after the bake the tray goes
 * to the table and the topping states begin.
 */
#include "games/cupcake_pancake/cupcake_manager.h"

#include "engine/physics/rigid_body.h"
#include "games/common/moves.h"
#include "games/cupcake_pancake/cupcake_oven.h"

namespace {

constexpr Vec3 kDecorationView{9.25f, 0.05f, 0.61f};
constexpr Vec3 kLinerBarOffScreen{300, 0, 0};

template <class T>
void remove(Object& object) {
    // An object without the component is left as it is.
    if (T* component = object.get<T>()) component->destroy();
}

}  // namespace

CupCake_Manager::CupCake_Manager()
    : ToppingManager({.level = 2,
                      .before_stove = 1,
                      .final_view = {.anchor = {9.25f, 2.53f, -0.08f}, .camera = {0, -1.2f, 0.86f}},
                      .before_popup = 7}) {}

// In the order of the states that they serve.
std::vector<Ref<Object>> CupCake_Manager::side_bars() const {
    return {creamSidebar, fruitToppingSideBar, topDecorationSideBar};
}

// States count from 1 and the bars from 0, so state 1 brings `creamSidebar`. A value outside 1 to
// 3 makes `at` throw.
void CupCake_Manager::state_entered(bool) { bring_bar(side_bars().at(static_cast<int>(_cakeGameState) - 1)); }

Routine CupCake_Manager::CupCakeSelectionE() {
    bakingTray->show();
    co_await seconds(0.1f);
    glide_to_station(cameraGO, camCupSelection, 1);
    cupSelectSideBar->show();
}

void CupCake_Manager::CupCakeSelected() {
    // The fourth call starts the filling. A further one would start it again, so this must be
    // called just once for each cup.
    if (++cupSelected >= kCups) start(NowFillCupWithMixtureE());
}

Routine CupCake_Manager::NowFillCupWithMixtureE() {
    debug_log("Now fill with mixture");
    glide(cupSelectSideBar, kLinerBarOffScreen, 0.4f);
    // The bar is gone after 0.4 s, before the camera sets off; the bag gets control 0.8 s after
    // the start.
    co_await seconds(0.5f);
    glide_to_station(cameraGO, camPastryBagToCup, 0.3f);
    co_await seconds(0.3f);
    pastryBag->send("GetControlByPastryBag");
}

Routine CupCake_Manager::CakeBakedE() {
    co_await seconds(1);
    // From here on the tray is only something to decorate: without its collider, body and pan
    // component it no longer answers touches as an oven pan.
    remove<BoxCollider>(bakingTray);
    remove<RigidBody>(bakingTray);
    remove<CupCake_BakingPan>(bakingTray);
    glide_and_turn(cameraGO, kDecorationView, Vec3(0), 1);
    co_await seconds(0.5f);
    bakingTray->set_local_position(kTrayOnTable);
    creamSidebar->show();
    // The first topping state is set directly, which is why its bar is shown here and not through
    // `state_entered`.
    _cakeGameState = CakeGameState::CreamTopping;
    set_state_buttons(true);
}
