#include "content/scenes/one_pot/one_pot_scene.h"

#include "content/scenes/diner/stations.h"
#include "content/scenes/one_pot/steps.h"

namespace {

// The grill stands at the stage's origin, which is the middle of the world rectangle that its sausages are kept in.
constexpr Vec2 kGrillMiddle =
    (susuage::Sausage_SausageGrill::kNearLeft + susuage::Sausage_SausageGrill::kFarRight) / 2.f;
constexpr Pose kStage{.at = {kGrillMiddle.x, 0, kGrillMiddle.y}, .scale = Vec3(10)};
// The props beside the board stand near its turned ends, where the narrowest screen still sees them whole and the
// grill's view on the widest leaves them out.
constexpr float kBoardReach = 1.1f;

}  // namespace

void build_one_pot(Object& root) {
    auto& manager = root.add_child("OnePotManager").add<OnePotManager>();
    const Diner diner = add_diner(root, manager, kStage, kMintKitchen, kBoardReach);
    Object& grill = add_grilling(diner, manager);
    add_slicing(diner, manager);
    add_frying(diner, manager, add_stove_station(diner, manager, 0x7CD0FF, 0xFF9F4A));
    add_fries_station(diner, manager, 0xB896FF);
    add_greasing(diner, manager, grill);
    add_baking(diner, manager);

    Button& done = diner.add_done_button("Done");
    done.on_click.add(manager, &OnePotManager::FinalDoneButtonMethod);
    manager.finalDoneBtn = done.object();
    add_final_popup(diner, manager);
}
