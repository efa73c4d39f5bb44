#include "content/scenes/burger/patty/patty.h"

#include "content/props/browning.h"
#include "content/props/food/vegetables.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/kitchen/packets.h"
#include "content/props/kitchen/vessels.h"
#include "content/scenes/burger/burger_scenes.h"
#include "content/sound/effects.h"
#include "engine/ui/button.h"

namespace Burger {

namespace {

// On screens near 4:3, where a plant stands left of the plates, it steps back to keep it whole.
StationView choosing_view() {
    return {on_counter(1.07f) + kUp * .05f, .39f + .04f * ramp(.85f, 1, narrowness(20.f / 9)), 26};
}
// Far enough left of the stove that neither its views nor the serving one show a prop of the other's.
constexpr Vec3 kServingPlace = on_counter(-.6f, 1);

void add_choices(const Stage& stage, Burger_PattyManager& manager) {
    struct Choice {
        Meat meat;
        const char* name;
        Tint plate;
    };
    constexpr Choice kChoices[] = {
        {Meat::Beef, "Beef", 0xD6F2FF}, {Meat::Chicken, "Chicken", 0xB8EED8}, {Meat::Steak, "Steak", 0xFFF0B8}};
    constexpr float kSecondsEach = 1.9f;

    Object& panel = stage.root.add_child("Choices");
    for (int i = 0; i < 3; ++i) {
        const Choice& choice = kChoices[i];
        Model dish = plate(.066f, choice.plate).add(raw_cut(choice.meat, .088f), at(0, .004, 0));
        Object& object = add_standing(panel, choice.name, {on_counter(1.07f + (i - 1) * .142f, .95f)}, dish);
        add_model(object, "Sign", {{0, 0, .08f}}, meat_sign(choice.meat, .105f));
        object.add<BoxCollider>(Vec3(.13f, .1f, .16f), Vec3(0, .05f, .015f));
        auto& selection = object.add<Burger_PattySelection>();
        selection._manager = manager;
        selection.methodToCall = std::string(choice.name) + "Burger";
        // The hand offers each in turn.
        hint_tap(stage.ui.hints, {object, kUp * .02f}).shown_while([&manager, i] {
            return !manager.pattySelected && static_cast<int>(game_time() / kSecondsEach) % 3 == i;
        });
    }
    auto& leave = panel.add<PositionTween>();
    leave.to = {.8f, 0, 0};
    // Straight off to the right: a swing back first would carry the cow's sign over the cup beside it.
    leave.ease = Ease::InCubic;
    leave.disable();
    sound_while(stage.root, effects::tool_begin, [&manager] { return manager.pattySelected; });
    manager._tweenPosPattySelection = leave;
}

Object& add_served(const Stage& stage) {
    Model garnish = plate(.095f).add(lettuce_leaf(.135f), at(0, .003, 0));
    for (float side : {-1, 1}) garnish.add(tomato(.026f), at(side * .062f, .008, -.032));
    Object& dish = add_standing(stage.root, "Served", {kServingPlace}, garnish).hide();
    add_particles(dish, kUp * .03f, rising_steam(.04f));
    return dish;
}

void add_serving(const Stage& stage, Burger_PattyManager& manager) {
    constexpr Vec3 kOnLeaf = kUp * .011f;
    manager.finalPattyCamPos = stage.station(stepped_back({kServingPlace + kUp * .035f, .28f, 26}, .08f));
    add_model(stage.root, "Doily", {kServingPlace}, doily(.125f, 0xFF8FB2));
    dress_station(stage, kServingPlace.x, .24f, 0);

    manager.finalPlatePatty = add_served(stage);
    add_minced(manager.finalPlatePatty, manager, [](Meat meat) {
        return cooked_patty(meat, .1f);
    }).set_local_position(kOnLeaf);
    manager.finalSteakPlate = add_served(stage);
    add_model(manager.finalSteakPlate, "Steak", {kOnLeaf}, cooked_patty(Meat::Steak, kSteakWidth));
}

}  // namespace

}  // namespace Burger

void build_patty_making(Object& root) {
    using namespace Burger;
    // The pans' views see the wall only up to the shelves, which would be cut at the top, and the mincer's and the
    // stove's views would cut the shelves either side of them; on screens wider than 2:1 the plates' and the pans'
    // views would cut the one between. So the kitchen hangs none. The window behind the plates stands right of the
    // usual place: there the pause button leaves it clear on a 4:3 screen, and the stove's views leave it out on the
    // widest.
    const Stage stage = add_sub_stage(root, choosing_view(), kMintKitchen, {}, {-.62f, .1f, 1, 2.22f});
    // On the left only a cup, small enough to stand left of the plates' signs and the mincer where the stove's views
    // leave it out. On a screen near 4:3, where the views of the plates and the pans have stepped back, a plant stands
    // beside it. On the right, on screens narrower than about 1.7:1, a honey jar stands between the signs of the
    // chicken and the steak, right of the mincer and behind the pan's far rim; on the widest the carton and the honey
    // stand beyond the handle of the pan that the mince balls and the steak go into, where only those screens show them
    // whole, the honey left of the carton rather than in front of it.
    constexpr float kMiddle = 1.135f;
    const float narrow = narrowness(20.f / 9);
    std::vector<WallProp> props;
    if (narrow < .105f) {
        props.push_back({carton(.1f), 1.55f - kMiddle, true});
        props.push_back({jar(.06f, JarFilling::Honey, 0xA27BF5), 1.415f - kMiddle, false});
    } else if (narrow < .6f) {
        // Wider than about 1.7:1 the views reach past the handle of the pan on the right, and the honey stands there
        // against the wall, the further right the wider the screen, just inside the edge of the pan's view.
        props.push_back({jar(.06f, JarFilling::Honey, 0xA27BF5), 1.405f + .2f * (.6f - narrow) - kMiddle, true});
    } else {
        props.push_back({jar(.06f, JarFilling::Honey, 0xA27BF5), 1.18f - kMiddle, true});
    }
    if (narrow < .95f) {
        // Its handle turned away, to keep the cup clear of the cow's sign.
        props.push_back({cup(.0432f, 0xFF9DB5).transform(at().turn(-70)), .82f - kMiddle, false});
    } else {
        props.push_back({wall_plant(), .765f - kMiddle, true});
        props.push_back({cup(.0432f, 0xFF9DB5), .81f - kMiddle, false});
    }
    dress_by_hand(stage, kMiddle, props);
    add_model(root, "Mat", {on_counter(1.05f, .96f) - kUp * kMatThickness}, place_mat({.58f, .23f}, 0xFF8FB2));

    auto& manager = root.add_child("PattyManager").add<Burger_PattyManager>();
    manager.cameraGO = stage.camera;
    manager.matFried = browning_material();
    manager.matSteakFryig = browning_material();
    add_choices(stage, manager);
    add_mincing(stage, manager);
    add_patty_balls(stage, manager);
    add_raw_steak(stage, manager);
    add_frying(stage, manager);
    add_serving(stage, manager);

    const NextPopup popup = add_next_popup(stage, "Sizzling!");
    popup.next.on_click.add(manager, &Burger_PattyManager::NexButton);
    manager.finalPopup = popup.object;
}
