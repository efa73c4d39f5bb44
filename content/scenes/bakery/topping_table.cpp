/*
 * Sets up the party table for the topping stage and connects its buttons and end show to the
 * manager. Nothing here moves the camera at once: the lens steering waits on the hidden cue that
 * is returned, and starts when the caller shows it.
 */
#include "content/scenes/bakery/topping_table.h"

#include "content/props/party_table.h"
#include "content/scenes/bakery/decorating_controls.h"
#include "content/scenes/bakery/end_show.h"
#include "games/cupcake_pancake/topping_manager.h"

namespace {

constexpr float kDishHeight = .55f;

}  // namespace

Object& add_topping_table(const Bakery& bakery, ToppingManager& manager, Vec3 centre, const TableView& view,
                          float arrival, const BalloonPlaces& balloons, const TableTreats& treats) {
    using enum ToppingManager::CakeGameState;
    raise_wall_behind(add_party_table(bakery.root, centre, balloons, treats), bakery.rig.lens);
    // Each condition fails in one end state: there is no going back from CreamTopping and no going
    // on from TopDecoration.
    const StateButtons buttons = add_state_buttons(
        bakery.ui.canvas, manager, [&manager] { return manager._cakeGameState != CreamTopping; },
        [&manager] { return manager._cakeGameState != TopDecoration; });
    buttons.previous.on_click.add(manager, &ToppingManager::PreviousState);
    buttons.next.on_click.add(manager, &ToppingManager::NextState);
    Button& done = add_done_button(bakery.ui.canvas);
    done.on_click.add(manager, &ToppingManager::GamePlayEnd);
    manager.doneButton = done.object();

    const EndShow show = add_end_show(bakery, manager, centre, kDishHeight);
    manager.firework = show.fireworks;
    manager.donePopup = show.popup;

    // The ray catchers hang on the cue too, so they are out of play until it is shown.
    Object& cue = bakery.root.add_child("AtTheTable").hide();
    add_ray_catchers(cue, centre);
    steer_lens(cue, bakery.rig, view, arrival);
    return cue;
}
