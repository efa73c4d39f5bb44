#include "content/props/party.h"

#include "content/props/chef.h"
#include "content/props/effects.h"
#include "content/props/food/fruit.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/ui/motion.h"
#include "content/props/ui/popups.h"
#include "content/scenes/donut/decorating.h"
#include "content/scenes/donut/piping.h"
#include "content/scenes/donut/stations.h"
#include "content/scenes/donut/trimmings.h"
#include "games/donut_bread/boxes.h"
#include "shell/scene_names.h"

namespace {

using Manager = MANAGER_DonutMaker;

// The middle of the table top, well away from the kitchen. Other places here are measured from it.
constexpr Vec3 kParty{90, 0, 0};
constexpr float kFloor = -2.2f, kTableBack = 2.9f, kWall = 5.4f;
constexpr float kPlateRadius = 1.7f;
constexpr Vec3 kPlateAside{-2.2f, 0, 0}, kBoxAside{1.8f, 0, 0}, kBoxAtEnd{-.5f, 0, 0};
// On a step behind the table, so that the clapping hands show, and to the right of the box, where the hat stays below
// the stars of the popup's cheer.
constexpr Pose kChefPlace{{4.1f, -.95f, 3.6f}, {0, 18, 0}};
constexpr float kChefHeight = 3.5f;
constexpr Tint kWallColor = 0x7CC8F5;

void add_table(Object& party) {
    Model room;
    room.add(party_backdrop({24, 7}, kWallColor), at(0, kFloor, kWall));
    room.add(panel(60, 30), at(0, kFloor + 15, kWall + .05f), unlit(kWallColor));
    room.add(tile(60, 20), at(0, kFloor, kWall - 10), unlit(0xE2F3FF));
    for (float left : {-11.f, -5.5f, 0.f, 5.5f}) {
        room.add(bunting({left, 3.2f, kWall - .2f}, {left + 5.5f, 3.2f, kWall - .2f}, 9));
    }
    add_model(party, "Room", {}, room);
    add_model(party, "Table", {{0, kFloor, kTableBack - 4}}, checked_table({19, -kFloor, 8}, .42f));

    // On a narrower screen the treats close in on the plate, to keep whole in the picture; the balloons would be cut
    // there by one view or another, and are left out. On the widest they stand low and near, below the top of the
    // decorating view and clear of the buttons in its corner.
    Model treats;
    treats.stand(macaron_plate(.62f), at(by_screen(-2.8f, -2.55f), 0, 2.1f));
    treats.stand(sprinkle_bowl(.48f), at(by_screen(4.9f, 3), 0, by_screen(1.7f, 1.45f, 16.f / 10)));
    treats.stand(strawberry(.42f).transform(at().roll(75)).ground(), at(by_screen(-2.1f, -1.7f), 0, 2.3f).turn(-25));
    if (is_as_wide_as(20.f / 9)) treats.add(balloon_bunch(1.4f), at(-4.1f, 0, .6f));
    // The gifts stand clear of the open box's lid in the end show. A screen narrower than 16:10 has room for both right
    // of the banner over the plate, before the chef, the yellow one a little smaller. From 16:10 up the sprinkle bowl
    // takes that place, and left of the box the yellow one would stand behind the strawberries while the donuts are
    // decorated, so only the pink one stays, just right of the lid.
    if (narrowness(16.f / 10) < .01f) {
        treats.stand(gift(.66f, 0xFF9DBE, 0xFFF3A8), at(by_screen(3.75f, 2.5f), 0, 2.7f).turn(25));
    } else {
        treats.stand(gift(.62f, 0xFF9DBE, 0xFFF3A8), at(2.95f, 0, 2.45f).turn(25));
        treats.stand(gift(.55f, 0xFFD957, 0x5FC6FA), at(3.65f, 0, 2.6f).turn(-15));
    }
    add_model(party, "Treats", {}, treats);
}

// They stand beside the plate while the donuts are decorated, and make way for the box. On a narrower screen the bowls
// and the berries stand nearer the plate, to keep whole in the picture.
void add_decorating_treats(Object& party, Manager& manager) {
    const float bowls = 2.75f - .45f * narrowness(16.f / 10), berries = 2.2f - .35f * narrowness(16.f / 10);
    for (float side : {-1.f, 1.f}) {
        Model m;
        m.stand(side < 0 ? fruit_bowl(.62f) : sprinkle_bowl(.58f, 0x7FDDD0), at(side * bowls, 0, .55f));
        for (int i = 0; i < 3; i++) m.stand(blueberry(.2f), at(side * (berries + i * .24f), 0, -.55f - i % 2 * .25f));
        Object& treats = add_model(party, "Treats", {}, m);
        when(
            treats, [&manager] { return is_tweening(manager.sideBarbox); },
            [&treats, side] { glide(treats, kRight * side * kWings, .6f, Ease::InBack); });
    }
}

void add_box_models(const DoughKitchen& kitchen, SideBarBoxesSelected& chooser) {
    for (int i = 0; i < kBoxes; i++) {
        Object& box = add_standing(chooser.boxesParent, "DonutBox" + std::to_string(i), {}, donut_box(i)).hide();
        box.add<PopIn>();
        when_shown(box, [&sounds = kitchen.sounds] { sounds.PlaySidebarSelectItemSound(); });
        chooser.boxes.push_back(box);
        chooser.boxesAnchor.push_back(add_model(box, "Lid", {kDonutBoxHinge}, donut_box_lid(i)));
        chooser.rotateVector.push_back({kDonutBoxOpen, 0, 0});
    }
}

Object& add_box_bar(const DoughKitchen& kitchen, SideBarBoxesSelected& chooser) {
    std::vector<TexturePtr> pictures;
    for (int i = 0; i < kBoxes; i++) {
        const auto open_box = [i] {
            return donut_box(i)
                .add(donut_box_lid(i), at(kDonutBoxHinge).pitch(kDonutBoxOpen))
                .transform(at().scale(.62f, 1, 1));
        };
        pictures.push_back(portrait(160, open_box, {25, -15, 0}));
    }
    const SideBar bar = add_donut_side_bar(kitchen, "Box", pictures, palette::kMint);
    for (int i = 0; i < kBoxes; i++) {
        auto& item = bar.items[i].object.add<DonutBoxesSelect>();
        item._sidebarBoxesSelected = chooser;
        item.videoIcon = add_lock_badge(bar.items[i]);
        bar.items[i].events.on_down.add(item, &DonutBoxesSelect::ObjectPointerDown, i);
    }
    hint_tap(kitchen.ui.hints, bar.items[2].object).shown_while([&chooser, &bar = bar.object] {
        return is_in_place(bar) && !chooser.boxesParent->is_shown();
    });
    return bar.object;
}

void add_boxing(const DoughKitchen& kitchen, Manager& manager, Object& party, const std::vector<Ref<Object>>& donuts) {
    Object& frame = add_frame(party, Boxes_Donut_Manager::kFullBoxPlace, kBoxAtEnd);
    Object& boxes = frame.add_child("Boxes", {frame.to_local(kParty + kBoxAside)}).hide();
    make_drop_zone(boxes, kDonutBoxTag, {3, 6, 8}).disable();

    auto& chooser = party.add_child("BoxChooser").add<SideBarBoxesSelected>();
    auto& filler = boxes.add<Boxes_Donut_Manager>();
    chooser.boxesParent = filler.donutBoxColl = boxes;
    chooser.finalDonutPlate = filler.finalDonutPlate = manager.finalDonutPlate;
    chooser.donutReadyForDragInBox = filler.Boxes_donuts = donuts;
    chooser._managerDonut = filler._managerDonut = manager;
    add_box_models(kitchen, chooser);
    filler.boxSideBar = manager.sideBarbox = add_box_bar(kitchen, chooser);
    filler.DonutInBoxesParent = boxes.add_child("InBox");
    filler.plateDonutParent = donuts.at(0)->parent();
    for (float slot : {1, 0, -1}) filler.donutsArrayPos_Boxes.push_back({slot * 1.29f, kDonutBoxFloor, 0});

    for (Object& object : donuts) {
        auto& donut = object.add<Donut_MoveTo_Box>();
        wire_carried_donut(donut, kFinishedWidth);
        donut.boxes_manager_donut = filler;
        donut.incY = kDonutBox.y + .1f;
    }
    hint_carrying(kitchen, donuts, add_next_slot(boxes, filler.donutsArrayPos_Boxes, filler.DonutCountInBoxes));
    manager.doneBoxButton = add_step_button(kitchen, "BoxDone", manager, &Manager::boxDoneBtnPress);
    manager.GameEndBtn = add_step_button(kitchen, "GameEnd", manager, &Manager::GameplayEnd);
}

void add_end_show(const DoughKitchen& kitchen, Manager& manager, Object& party) {
    for (int look = 0; look < kChefLooks; look++) {
        Object& character = party.add_child("Character").hide();
        const ChefParts chef = add_chef(character, kChefPlace, kChefHeight, ChefLook(look));
        chef.object.add<PopIn>();
        when_shown(character, [&animator = chef.animator] { animator.set_trigger("Clap1"); });
        manager.chefEnable.push_back(character);
    }
    Object& celebration = party.add_child("Celebration").hide();
    add_fireworks(celebration, {-1, 2.1f, kWall - .7f}, 8);
    add_particles(celebration, kBoxAtEnd + kUp * .8f, twinkles(1.6f));
    manager.finalParticle = celebration;

    // It moves the rig, and so leaves the camera itself to the manager's glide.
    Clip drift("Drift", 8);
    drift.looping().position(kitchen.rig, {{0, Vec3(0)}, {4, {.35f, -.1f, .3f}}, {8, Vec3(0)}});
    kitchen.camera.add<Animator>().add(std::move(drift)).disable();

    const DonePopup popup = add_done_popup(kitchen.ui.canvas, {.restart = true});
    popup.home.on_click.add([] { load_scene(kHubScene); });
    popup.restart->on_click.add(manager, &Manager::RestartButton);
    hint_tap(kitchen.ui.hints, popup.home.object()).shown_while([&home = popup.home] { return has_popped_in(home); });
    manager.doneParent = popup.object;
}

}  // namespace

void add_party(const DoughKitchen& kitchen, Manager& manager) {
    manager.camDonutReadyTablePos = add_station(kitchen, "AtPlate", {kParty + Vec3(0, .3f, -.05f), 4.7f, 42});
    manager.cam_box_TablePos = add_station(kitchen, "AtBox", {kParty + Vec3(.08f, .8f, 0), 6.7f, 34});
    manager.cam_finalPos = add_station(kitchen, "AtEnd", {kParty + Vec3(.1f, 1, 0), 5.6f, 25});
    Object& party = kitchen.root.add_child("Party", {kParty});
    add_table(party);

    Object& frame = add_frame(party, SideBarBoxesSelected::kPlateBesideBox, kPlateAside);
    Object& final_plate = add_standing(frame, "FinalPlate", {frame.to_local(kParty)}, plate(kPlateRadius, 0xA8E2FF));
    manager.finalDonutPlate = final_plate.hide();
    // The side bars need the banner's place at the bottom.
    when_shown(final_plate, [&anchor = manager.textRecipe->object().parent()->require<Anchor>()] {
        anchor.place = Anchor::kTop;
        anchor.offset = {0, -140 - Manager::kBannerHeight};
    });

    const std::vector<Vec3> places = plate_slots(kPlateRadius, kFinishedWidth);
    add_boxing(kitchen, manager, party, add_decorating(kitchen, manager, final_plate.add_child("OnPlate"), places));
    add_decorating_treats(party, manager);
    add_end_show(kitchen, manager, party);
}
