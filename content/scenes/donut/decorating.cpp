/*
 * Makes the donuts on the final plate, and for both the glazes and the toppings a side bar, a done
 * button and the hints. The donuts come first, because both bars' hints walk through the same list
 * of them. Neither the glaze nor the toppings are looked at to see whether a donut is done: each
 * donut has one sparkle for its flavour and one for its toppings, and a donut counts as bare until
 * the sparkle in question has been shown. Tiles, pictures, glazes and toppings are matched by
 * index throughout.
 */
#include "content/scenes/donut/decorating.h"

#include "content/props/effects.h"
#include "content/props/food/bakes.h"
#include "content/props/ui/buttons.h"
#include "content/props/ui/motion.h"
#include "content/scenes/donut/trimmings.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "games/donut_bread/flavours.h"
#include "games/donut_bread/kitchen_steps.h"
#include "games/donut_bread/toppings.h"

namespace {

using Donuts = std::vector<Ref<Object>>;

// Of the pictures that follow the finger.
constexpr Vec3 kBeforeCamera{0, 0, 2};
constexpr float kHeldHeight = .42f;

Donuts add_donuts(MANAGER_DonutMaker& manager, Object& on_plate, const std::vector<Vec3>& places) {
    // The ring, the glaze's mesh and the toppings are made once here and shared by all the donuts.
    const SharedModel ring = donut(1).bake({.strength = .5f});
    const MeshPtr glaze = share(Model(donut_glaze_shape(), glossy()).merged());
    // Nothing is painted on this picture, so with the cutoff the glaze's mesh can be in place from
    // the start without being seen.
    const MaterialPtr no_glaze = make_material({.texture = paint(4, 4, [](Painter&) {}), .cutoff = .5f});
    std::vector<SharedModel> toppings;
    for (int i = 0; i < kToppings; i++) toppings.push_back(topping_on_donut(i));

    Donuts donuts;
    for (Vec3 place : places) {
        Object& object = on_plate.add_child("Finished" + std::to_string(donuts.size()), {place});
        object.tag = kDonutTag;
        // The picker counts on this order of children: the model, with its glaze and its toppings, and the sparkle.
        Object& model = add_model(object, "Model", {.scale = Vec3(kFinishedWidth)}, ring);
        model.add<BlobShadow>(.62f);
        auto& flavour = object.add<ChangeDonutTexture>();
        flavour.mr = model.add_child("Glaze").add<MeshRenderer>(glaze, no_glaze);
        auto& layer = model.add_child("Toppings").add<Donut_Topping>();
        // Hidden, and in the order of the topping numbers, so that item i is the topping on tile
        // i.
        for (const SharedModel& each : toppings)
            layer.items.push_back(add_model(layer.object(), "Topping", {}, each).hide());
        // This sparkle has to be added before the flavour's: it is the donut's child 1, which the
        // toppings' hints look up by number.
        manager.plateDonutParticles.push_back(add_particles(object, kUp * .5f, sparkle_burst(.7f)).object().hide());
        flavour.particles = add_particles(object, kUp * .5f, sparkle_burst(.7f)).object().hide();
        flavour.methodGO = manager.object();
        flavour.methodToCall = "DoneToppingButtonAppear";
        donuts.push_back(object);
    }
    return donuts;
}

// A drag to each donut that is still bare, and then a tap on the button.
void add_hints(const DoughKitchen& kitchen, const SideBar& bar, const Donuts& donuts, Object& done,
               std::function<bool(const Ref<Object>&)> is_bare) {
    // The index of the first bare donut, or the number of donuts when none is bare. With three
    // donuts and the first one done it gives 1, and with all done 3, which calls up the tap on the
    // button. The closure copies the list and the test, since the hints ask long after this
    // function has returned.
    const auto next = [=] { return size_t(std::ranges::find_if(donuts, is_bare) - donuts.begin()); };
    for (size_t i = 0; i < donuts.size(); i++) {
        // Donut i is shown with tile 2i, so three donuts use tiles 0, 2 and 4, and the bar needs
        // at least five tiles.
        hint_drag(kitchen.ui.hints, bar.items.at(i * 2).object, {donuts[i], kUp * .3f})
            .shown_while([=, &bar = bar.object] { return is_in_place(bar) && next() == i; });
    }
    hint_tap(kitchen.ui.hints, done).shown_while([=] { return next() == donuts.size(); });
}

void add_flavours(const DoughKitchen& kitchen, MANAGER_DonutMaker& manager, const Donuts& donuts) {
    std::vector<TexturePtr> glazes, pictures;
    for (int i = 0; i < kFlavours; i++) {
        const TexturePtr glaze = glazes.emplace_back(glaze_picture(i));
        // The tile shows a donut wearing the very texture that the tile hands over when pressed.
        pictures.push_back(portrait(160, [=] { return donut(1).add(donut_glaze_shape(), {glaze, .85f}); }, {50, 0, 0}));
    }
    const SideBar bar = add_donut_side_bar(kitchen, "Flavour", pictures, palette::kPink);
    auto& picker = bar.object.add<SideBarDonutTexture>();
    picker.sideBar = manager.sideBarTextures = manager.donutTextureSidebar = bar.object;
    picker.imgToMove = kitchen.camera.add_child("HeldFlavour", {kBeforeCamera}).hide();
    // It starts without a picture, as the flavour isn't known until a tile is pressed.
    picker.sr = picker.imgToMove->add<SpriteRenderer>(nullptr, kHeldHeight);
    for (int i = 0; i < kFlavours; i++) {
        // A press passes on two things: the glaze for the donut, and the tile's own image.
        bar.items[i].events.on_down.add(picker, &SideBarDonutTexture::ChangeTexture, glazes[i]);
        bar.items[i].events.on_down.add(picker, &SideBarDonutTexture::ObjectPointerDown, Ref(bar.items[i].image));
    }
    manager.doneToppingButton =
        add_step_button(kitchen, "FlavoursDone", manager, &MANAGER_DonutMaker::TexturedoneBtnPress);
    add_hints(kitchen, bar, donuts, manager.doneToppingButton, [](const Ref<Object>& donut) {
        // Counts showings rather than asking whether the sparkle is visible now, so the donut
        // stays done after the sparkle has gone.
        return donut->require<ChangeDonutTexture>().particles->times_shown() == 0;
    });
}

void add_toppings(const DoughKitchen& kitchen, MANAGER_DonutMaker& manager, const Donuts& donuts) {
    std::vector<TexturePtr> pictures;
    for (int i = 0; i < kToppings; i++)
        pictures.push_back(portrait(160, [=] { return topping_sample(i); }, {62, 0, 0}));
    const SideBar bar = add_donut_side_bar(kitchen, "Topping", pictures, palette::kBlue);
    manager.sideBarSprinkles = bar.object;

    // The picker hangs on the final plate, so the manager must have been given that plate before
    // this runs.
    auto& picker = manager.finalDonutPlate->add_child("ToppingPicker").add<Donut_RayCastTopping>();
    picker.camera = kitchen.camera.require<Camera>();
    picker._manager = manager.object();
    picker.methodToCall = "SprinklesDoneAppear";
    // Unlike the flavours, which share one sprite, the toppings each get a hidden picture of their
    // own under one follower.
    auto& follower = kitchen.camera.add_child("HeldTopping", {kBeforeCamera}).hide().add<Donut_Moveable>();
    for (int i = 0; i < kToppings; i++) {
        const SideBarItem& tile = bar.items[i];
        follower.maskBrush.push_back(
            follower.object().add_child("Picture").hide().add<SpriteRenderer>(pictures[i], kHeldHeight).object());
        auto& item = tile.image.object().add<Donut_ToppingSelection>();
        item.moveableMaskBrush = follower.object();
        item._cupCake_CupCakeMoveable = follower;
        item._cupCakeRayCast = picker;
        // The key is made from the index, as in "DonutTopping2" for the third topping, so
        // reordering the toppings would give them each other's keys.
        item.keyToCheck = "DonutTopping" + std::to_string(i);
        item.videoIcon = add_lock_badge(tile);
        tile.events.on_down.add(item, &Donut_ToppingSelection::ObjectPointerDown, i);
        // The release matters here as well as the press, so both go to the tile's own item.
        tile.events.on_up.add(item, &Donut_ToppingSelection::ObjectPointerUp);
    }
    manager.doneSprinkleButton =
        add_step_button(kitchen, "ToppingsDone", manager, &MANAGER_DonutMaker::SprinkleDoneBtnPress);
    add_hints(kitchen, bar, donuts, manager.doneSprinkleButton,
              [](const Ref<Object>& donut) { return donut->children().at(1)->times_shown() == 0; });
}

}  // namespace

SideBar add_donut_side_bar(const DoughKitchen& kitchen, const std::string& name,
                           const std::vector<TexturePtr>& pictures, const Tone& tone) {
    return add_side_bar(kitchen.ui.canvas, name, pictures, {SideBarLook::Edge::Bottom, kSideBarShown, tone});
}

// An exact comparison, so a bar that is still sliding doesn't count. The slide must end on exactly
// this value, or the drag hints would never appear.
bool is_in_place(const Object& side_bar) { return side_bar.local_position() == kSideBarShown; }

Object& add_step_button(const DoughKitchen& kitchen, std::string name, MANAGER_DonutMaker& manager,
                        void (MANAGER_DonutMaker::*action)()) {
    Button& button = add_corner_button(kitchen.ui.canvas, std::move(name), Icon::Tick, Anchor::kTopRight);
    button.on_click.add(manager, action);
    // The button is returned hidden, and whoever shows it decides when the step may end.
    button.object().add<PopIn>();
    return button.object().hide();
}

Donuts add_decorating(const DoughKitchen& kitchen, MANAGER_DonutMaker& manager, Object& on_plate,
                      const std::vector<Vec3>& places) {
    const Donuts donuts = add_donuts(manager, on_plate, places);
    add_flavours(kitchen, manager, donuts);
    add_toppings(kitchen, manager, donuts);
    return donuts;
}
