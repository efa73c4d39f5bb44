#include "content/scenes/sandwich/sandwich_scene.h"

#include "content/art/attach.h"
#include "content/props/drop_zone.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/staging.h"
#include "content/scenes/diner/stations.h"
#include "content/scenes/sandwich/steps.h"
#include "engine/physics/rigid_body.h"

namespace {

// The tools cannot be lifted above world y = 11, which from here is just out of the picture.
constexpr Pose kStage{.at = {0, 9, 0}};
// The props beside the board stand just clear of its ends.
constexpr float kBoardReach = 1.42f;

// Where the sandwich sits on its long plate, beside the fries. The plate is set under it where it stands.
constexpr Vec3 kBunOnPlate{-.3f, .04f, 0};

Model plate_of_fries() {
    Model m;
    m.add(plate(.86f, 0x8FD8FF), at().scale(1, 1, .6f));
    return m.add(fries_heap(.56f, 30), at(.52f, .035f, -.04f).scale(.85f, 1, 1.1f));
}

// The very sandwich that the child made goes onto the plate.
void add_finale(const Diner& diner, SandwichManager& manager, Object& sandwich) {
    const Vec3 bun_place = diner.stage.to_local(sandwich.parent()->position());
    Object& dish =
        add_standing(diner.stage, "FinishedSandwich", {bun_place - kBunOnPlate * Vec3(1, 0, 1)}, plate_of_fries())
            .hide();
    when_shown(dish, [&sandwich, &dish] {
        sandwich.set_parent(dish);
        sandwich.set_pose({.at = kBunOnPlate});
    });
    manager.finalSausageSandwich = dish;
    Button& done = diner.add_done_button("Done");
    done.on_click.add(manager, &SandwichManager::DoneButtonMethod);
    manager.doneBtn = done.object();
    add_final_popup(diner, manager);
}

}  // namespace

Object& add_drop_zone(Object& parent, const char* tag, Vec3 size, Vec3 centre) {
    Object& zone = parent.add_child(tag);
    make_drop_zone(zone, tag, size, centre);
    return zone;
}

void wire_tool(susuage::SandwichTool& tool, Vec3 size, Vec3 centre, SandwichManager& manager, std::string report) {
    tool._boxCollider = tool.object().add<BoxCollider>(size, centre);
    add_kinematic_body(tool.object());
    tool.returningPos = tool.object().local_position();
    tool._manager = manager.object();
    tool.methodToCall = std::move(report);
}

void build_sandwich(Object& root) {
    auto& manager = root.add_child("SandwichManager").add<SandwichManager>();
    const Diner diner = add_diner(root, manager, kStage, kSkyKitchen, kBoardReach);
    // A narrower screen steps back, to keep the board's handle in the picture.
    manager.cam_bunSlicePos =
        diner.add_station("BoardView", {kBoardPlace + Vec3(0, .2f, -.02f), 2.15f + .25f * narrowness(16.f / 9), 34});
    // Deep enough that the bun's top, set aside behind the loaf, lies wholly on it.
    add_model(diner.stage, "Board", {kBoardPlace + Vec3(0, 0, .13f)},
              chopping_board({2.45f, kBoardHeight, 1.65f}, 0x9FE8D4));
    add_loaf_slicing(diner, manager);

    Object& pan = add_stove_station(diner, manager, 0xB896FF, 0xFF6F7D);
    manager.panCollider = add_drop_zone(pan, susuage::kPanTag, {.7f, 2.4f, 2}, kUp * .5f);
    add_butter(diner, manager, pan);
    add_pan_sausages(diner, manager, pan);
    add_fries_station(diner, manager, 0x5FD3C0);
    add_finale(diner, manager, add_assembly(diner, manager));
}
