/*
 * Builds the whole bread scene: the room, the mixing place, and through add_loaf the pan, the
 * baking and the serving. The manager component is made first, because the other builders fill its
 * fields with the objects, places and timers it works on. The ingredients form a chain in which
 * each names the next, and the last reports to the manager, as the mixer does when the dough is
 * made. The stations stand in a row along x, and the camera starts at the bowl.
 */
#include "content/scenes/bread/bread_scene.h"

#include "content/props/food/fillings.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/kitchen/packets.h"
#include "content/props/kitchen/vessels.h"
#include "content/scenes/bread/loaf.h"
#include "content/scenes/dough_kitchen/baking.h"
#include "content/scenes/dough_kitchen/ingredients.h"
#include "content/scenes/dough_kitchen/mixer_station.h"
#include "engine/animation/clip_player.h"

namespace {

constexpr KitchenTheme kBreadKitchen{0xFFF0C2, 0x9BDB8C, 0xEDB070, 0xFFB673, 0xFFE0C2, 0xFA5550, 0x7CD0FF};
constexpr Tint kYeast = 0xD9A566;

void add_room(const DoughKitchen& kitchen) {
    KitchenRoom room = dough_room();
    room.left = -9;
    room.right = kCounterOvenX + 11;
    // The views of the bowl, the pan and the oven cut the wall at their top wherever they show it, and the mixer's sees
    // it whole only between those: there hang the one window and a shelf. From 16:10 the oven's views see far enough
    // past its right side for a shelf there.
    room.windows = {kMixerX - 3.4f};
    room.shelves = {kMixerX + 3.2f};
    // This shelf depends on the screen, so it is added after the list is set; the line above would
    // overwrite it.
    if (is_as_wide_as(16.f / 10)) room.shelves.push_back(kCounterOvenX + by_screen(4.5f, 3));
    room.theme = kBreadKitchen;
    add_kitchen_room(kitchen.root, room);
    // On narrower screens the props close in on the stations, to keep whole in the picture; those in front of the
    // mixer would stand in its way there, and are left out.
    constexpr float kWhole = 16.f / 9;
    dress_station(kitchen, 0, by_screen(4, 2.6f, kWhole), 0);
    dress_station(kitchen, kMixerX - .6f, by_screen(6.4f, 4.9f, kWhole), 2);
    dress_station(kitchen, kPanX, by_screen(4.4f, 3.4f, kWhole), 1);
    dress_station(kitchen, kCounterOvenX, by_screen(5, 4.2f, kWhole), 0);
    dress_foreground(kitchen, {-by_screen(2.45f, 1.95f), 0, by_screen(-1.15f, -.35f)},
                     {by_screen(2.45f, 1.65f), 0, -1.15f}, 1);
    if (is_as_wide_as(20.f / 9)) dress_foreground(kitchen, {kMixerX - 4.3f, 0, -.85f}, {kMixerX + 3.3f, 0, -.85f}, 0);
    // From 2:1 the views of the bowl and the pan see past their clusters, and a prop more stands at their left, nearer
    // the side the wider the screen. At their right the mixer's and the oven's views would cut one.
    if (is_as_wide_as(2)) {
        const float side = by_screen(4.55f, 3.35f);
        // The first entry spells out std::pair so that the type of the list can be deduced; the
        // second then converts to it.
        for (const auto& [prop, place] : {std::pair{jar(.9f, JarFilling::Sweets, 0xFF8FB2), Vec3(-side, 0, 1.5f)},
                                          {potted_plant(1.2f, 0x7CD0FF), Vec3(kPanX - side, 0, 1.5f)}})
            add_model(kitchen.root, "Dressing", {place}, Model().stand(prop, at()));
    }
    // These lie under the bowl, which stands at the kitchen's origin, and under the loaf pan,
    // which add_loaf puts at kPanX.
    add_model(kitchen.root, "Doily", {}, doily(1.5f, 0xFF8F85));
    add_model(kitchen.root, "Mat", {kRight * kPanX}, place_mat({3.8f, 2.5f}, 0xFA5550));
}

Bread_Salt& add_salt(const DoughKitchen& kitchen, Object& items) {
    auto& salt = add_ingredient<Bread_Salt>(kitchen, items,
                                            {.name = "Salt",
                                             .container = shaker(1, {"Salt", Emblem::Star, 0x4BAEF5}),
                                             .height = 1,
                                             .spout = kUp,
                                             .tilt = 125,
                                             .color = 0xE8F6FF,
                                             .landing = {.36f, .42f, .05f},
                                             .in_bowl = powder_heap(.3f, .3f, 0xD6EEFF),
                                             .powder_radius = .11f});
    // The shake goes on the child model and not on the salt itself, so it adds to the movement of
    // the whole shaker instead of fighting it.
    Object& model = *salt.object().find_child("Model");
    auto& shake = model.add<PositionTween>();
    // Taken from where the model already stands, so the shake goes .16 up from its rest and back,
    // .12 seconds each way. It stays disabled here and is handed to the salt to switch on.
    shake.from = model.local_position();
    shake.to = shake.from + kUp * .16f;
    shake.duration = .12f;
    shake.loop = Loop::PingPong;
    shake.disable();
    salt._tweenPos = shake;
    return salt;
}

Bread_Yeast& add_yeast(const DoughKitchen& kitchen, Object& items) {
    constexpr float kHeight = .9f;
    auto& yeast = add_ingredient<Bread_Yeast>(kitchen, items,
                                              {.name = "Yeast",
                                               .container = tin(kHeight, {"Yeast", Emblem::Face, 0x52C940}, kYeast),
                                               .height = kHeight,
                                               .spout = {-.22f, kHeight, 0},
                                               .tilt = 100,
                                               .color = kYeast,
                                               .landing = {-.2f, .52f, -.12f},
                                               .in_bowl = powder_heap(.32f, .3f, kYeast),
                                               .powder_radius = .11f});
    Model cap(puck(.39f, .16f, .05f), glossy(0xFF6F7D));
    cap.add(ball(.09f), at(0, .2f, 0), glossy());
    yeast.capParent = yeast.object().find_child("Model");
    // A child of the tin's model, so the cap travels with it. It sits at .9 - .06 = .84, sunk a
    // little below the top so that no gap shows.
    yeast.capGO = add_model(yeast.capParent, "YeastCap", {kUp * (kHeight - .06f)}, cap);
    yeast.capOpenPos = {1.85f, 0, -.05f};
    return yeast;
}

// It forms as the mixer runs, at half the height that it rises to.
Object& add_dough(MANAGER_BreadMaker& manager, Object& mixture) {
    // Two scales are kept apart: the clip below grows this outer object as the dough forms, while
    // the manager gets the inner "Rising" object, so rising does not disturb forming.
    Object& dough = mixture.add_child("Dough", {kUp * kBowlFloor}).hide();
    Shape lump = ball({.84f, .68f, .84f}, 28).warp([](Vec3 p) {
        // Five ridges run round the lump and slant with its height. The factor on the angle must
        // be a whole number, or a seam would show where atan2 jumps from pi to -pi.
        const float twist = std::atan2(p.z, p.x) * 5 + p.y * 5;
        // The ridges fade to nothing at the axis and reach 4.5 percent at a distance of 1.
        return p * (1 + .045f * std::sin(twist) * std::hypot(p.x, p.z)) + kUp * .62f;
    });
    lump.fade(.5f, 0xF7D596, 1.3f, kBreadDough);
    manager.doughToRise = add_model(dough, "Rising", {.scale = {1, .5f, 1}}, Model(lump, {Tint(), .25f}));
    Clip form("Form", 4);
    form.scale(dough, {{0, Vec3(.4f)}, {4, Vec3(1)}});
    // The four seconds of forming start when the dough is shown, so whoever shows it needs no call
    // to the player.
    dough.add<ClipPlayer>().add(std::move(form)).plays_when_shown = true;
    return dough;
}

void add_mixing(const DoughKitchen& kitchen, MANAGER_BreadMaker& manager) {
    Object& bowl = add_standing(kitchen.root, "MixingBowl", {}, mixing_bowl(1, 0x5FC6FA));
    const MixingPass pass = add_mixing_pass(bowl);
    auto& bag = add_ingredient<Bread_FlourBag>(kitchen, pass.items, flour({0, .2f, .05f}, .8f, .6f));
    Bread_Salt& salt = add_salt(kitchen, pass.items);
    Bread_Yeast& yeast = add_yeast(kitchen, pass.items);
    // The order of the pouring is set here: flour, salt, yeast, then the manager. To add an
    // ingredient, link it in between two of these.
    bag.methodGO = salt.object();
    salt.methodGO = yeast.object();
    yeast.methodGO = manager.object();
    // The method is given as text, so the compiler does not notice if the manager's method is
    // renamed. The same holds for the mixer's below.
    yeast.methodToCall = "AllIngredientsTransfered";

    // add_dough also fills manager.doughToRise, so this call does more than supply an argument.
    const Mixer mixer = add_mixer(kitchen, "Mixer", bowl, pass, add_dough(manager, pass.mixture), 0xFF8F7A);
    mixer.head._manager = manager.object();
    mixer.head.managerMethodToCall = "BowlDoughMade";

    manager.bowlGO = bowl;
    manager.flourBag = bag.object();
    manager.mixerTop = mixer.head.object();
    // Empty objects that only mark places: beside the mixer for the bowl, and at the pan's station
    // for the rising.
    manager.bowlDoughMixer = kitchen.root.add_child("BesideMixer", {kBowlBesideMixer});
    manager.bowlDoughRise = kitchen.root.add_child("RisingPlace", {kRight * kPanX});
    const FillBar timer = add_sliding_timer(kitchen, "RisingTimer", 0);
    manager.timerGO = timer.object;
    manager.imgOfTimerFill = timer.fill;
    // Counts as full just short of 1, so the sound does not hang on the fill reaching 1 exactly.
    when(
        timer.object, [&fill = timer.fill] { return fill.fill_amount > .995f; },
        [&sounds = kitchen.sounds] { sounds.PlayCakeBakeSound(); });
}

}  // namespace

void build_bread(Object& root) {
    auto& manager = root.add_child("BreadManager").add<MANAGER_BreadMaker>();
    const DoughKitchen kitchen = add_dough_kitchen(root, DishFamily::Bread);
    add_room(kitchen);
    manager.cameraGO = kitchen.camera;
    manager.cam_initialTransferPos = add_station(kitchen, "AtBowl", kBowlView);
    manager.camDoughMixerPos = add_station(kitchen, "AtMixer", kMixerView);
    manager.camDoughRisePos = add_station(kitchen, "AtPan", kPanView);
    manager.camBakingPos = add_station(kitchen, "AtOven", kOvenView);
    // The view is cut, not glided, to the bowl, so the station has to be made before this line.
    cut_to_station(kitchen.camera, manager.cam_initialTransferPos);
    add_mixing(kitchen, manager);
    add_loaf(kitchen, manager);
}
