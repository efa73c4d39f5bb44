/*
 * Leads the player from oil to vegetables by messages: the portion shows a tool and sends it
 * "CanIntract", and the tool's report starts the next step. The bowl pours by animation, then
 * leaves.
 */
#include "games/sausage/frying.h"

#include "games/sausage/one_pot_manager.h"

namespace susuage {

void SausageFryingVegiesPortion::messages(Messages& m) {
    m.add("OilTransfered", &SausageFryingVegiesPortion::OilTransfered);
    m.add("VegiesTransfered", &SausageFryingVegiesPortion::VegiesTransfered);
}

void SausageFryingVegiesPortion::CanIntract() {
    oilBottle->show().send("CanIntract");
    start(_manager->RecipeTextE("Let's Put Some Oil In The Pan", 0.5f, 2));
}

void SausageFryingVegiesPortion::OilTransfered() {
    vegiesBowl->show().send("CanIntract");
    start(_manager->RecipeTextE("Add Some Vegies In The Pan", 0.5f, 2));
}

void SausageFryingVegiesPortion::VegiesTransfered() { start(_manager->VegiesAndOilTransferedE()); }

void Sausage_VegiesBowl::CanIntract() {
    canIntract = true;
    glide(object(), initialPos, 0.5f);
}

void Sausage_VegiesBowl::on_press() {
    // Clearing the flag on the first tap keeps a second one from restarting the pour.
    if (!std::exchange(canIntract, false)) return;
    _anim->enable();
    start(AnimCompletedE());
}

Routine Sausage_VegiesBowl::AnimCompletedE() {
    co_await seconds(kPourTime);
    // The animator also drives bowlGO, so it must be off before turn() sets the bowl upright.
    _anim->disable();
    co_await seconds(0.1f);
    // The vegetables change parent before the bowl glides off, or they would leave with it.
    vegiesParent->set_parent(fryingPan);
    turn(bowlGO, Vec3(0), 0.5f);
    co_await seconds(0.5f);
    glide(object(), moveAwayPos, 0.5f);
    co_await seconds(0.5f);
    _manager->send(methodToCall);
    co_await seconds(0.5f);
    object().hide();
}

}  // namespace susuage
