#include "content/scenes/cupcake/cups.h"

#include "content/art/attach.h"
#include "content/props/food/bakes.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "content/scenes/bakery/topping_bar.h"
#include "content/scenes/cupcake/cupcake_looks.h"
#include "engine/animation/clip_player.h"
#include "games/cupcake_pancake/toppings.h"

namespace {

using State = CupCake_Manager::CakeGameState;

constexpr Vec3 kTrayOnCounter{4.85f, kCounterTop, 8.95f};
constexpr float kSixteenNine = .498f;  // how far 16:9 lies between 20:9 and 4:3
// From about 2.06:1 on, the view of the bowl pouring into the pastry bag reaches as far left as the jar: there it
// stands further left, beyond that view, and nearer the front, clear of the stove's utensil pot.
constexpr float kJarLeavesBagPour = .18f;
// Staggered, so that no cupcake hides the one behind it.
const std::vector<Vec3> kCupPlaces{{-.44, .02, -.23}, {-.15, .02, .23}, {.15, .02, -.23}, {.44, .02, .23}};

// A jar and a cup near the tray's left, so that the stove's view leaves them wholly out at 16:9 and narrower and takes
// them in whole on the wider screens, and the tray's views keep them whole; none stand right of it, where the mixing
// place's views would cut them. On a screen wider than 16:9, where the stove's utensil pot stands further right, the
// cup comes forward to the tray's front corner, clear of the pot.
Model tray_dressing() {
    constexpr float kHeight = .52f, kJarX = -1.215f, kJarFarX = -1.6f, kCupX = -1.665f;
    const float wider = narrowness(20.f / 9);
    const bool wide = wider < kSixteenNine;
    Model m;
    const bool far = wider < kJarLeavesBagPour;
    m.stand(jar(.75, JarFilling::Cookies, 0x5BC0F8),
            far ? at(kJarFarX, 0, -.35).turn(-14) : at(kJarX, 0, .3).turn(-14));
    m.stand(cup(.36, 0xFF9DB5), wide ? at(-2.1, 0, -1).turn(-24) : at(kCupX, 0, -.3).turn(-14));
    return m.scale(kHeight);
}

bool shows_one(const std::vector<Ref<Object>>& variants) {
    return std::ranges::any_of(variants, [](const Ref<Object>& variant) { return variant->is_shown(); });
}

Object& add_sponge(Object& cup) {
    Object& baked = cup.add_child("AfterBaking").hide();
    for (const char* layer : {"Cream", "Fruit", "Decoration"}) baked.add_child(layer).add<CupCake_Topping>();
    Object& sponge = add_model(baked, "Sponge", {}, cupcake_sponge(kCupWidth, 0xE39A52));
    Clip rise("Rise", 5);
    rise.scale(sponge, {{0, {.75f, .55f, .75f}}, {2.5f, {.85f, .85f, .85f}}, {5, Vec3(1)}});
    baked.add<ClipPlayer>().add(std::move(rise)).plays_when_shown = true;

    // Fruit and decorations sit on the cream if there is any, and otherwise on the sponge.
    Object &cream = *baked.children()[0], &fruit = *baked.children()[1], &decoration = *baked.children()[2];
    cream.set_local_position(kUp * (kSpongeTop - .045f));
    // A topper stands up from its own cupcake, leaning a little toward the child, never over the cupcake behind.
    decoration.set_local_angles({-10, 0, 0});
    every_step(baked, [&] {
        const float lift = shows_one(cream.require<CupCake_Topping>().items) ? kCreamHeight - .06f : 0;
        fruit.set_local_position({0, kSpongeTop + lift, -.015f});
        decoration.set_local_position({.1f, kSpongeTop - .1f + lift * .6f, -.04f});
    });
    return baked;
}

void add_liner_bar(const Bakery& bakery, CupCake_Manager& manager, const Cups& cups) {
    const std::vector<Model> liners = cupcake_liners();
    const auto bar = add_topping_bar(bakery, "Liner", liners, palette::kBlue, &CupCake_CupSelection::_cupCakeRayCast);
    manager.cupSelectSideBar = bar.bar.object;
    for (const SharedModel liner : liners) {
        for (Object& cup : cups.places) cup.require<CupCake_CupCakeSelect>().cups.push_back(add_variant(cup, liner));
    }
    for (size_t i = 0; i < cups.places.size(); ++i) {
        auto is_first_bare = [places = cups.places, i, &camera = bakery.rig.mover] {
            auto is_bare = [](Object& cup) { return !cup.require<CupCake_CupCakeSelect>().isChangedOnce; };
            return std::ranges::find_if(places, is_bare) == places.begin() + i && !is_tweening(camera);
        };
        hint_drag(bakery.ui.hints, bar.bar.items[i].object, cups.places[i]).shown_while(is_first_bare);
    }
}

// The hand leads to each bare cupcake in turn, and then to the button that goes on.
Object& add_layer_bar(const Bakery& bakery, CupCake_Manager& manager, const Cups& cups, State state,
                      const std::string& name, const std::vector<Model>& models, const Tone& tone) {
    const int index = static_cast<int>(state) - 1;
    const auto bar = add_topping_bar(bakery, name, models, tone, &CupCake_ToppingSelection::_cupCakeRayCast);
    bar.picker.childIndex = index;
    std::vector<Ref<CupCake_Topping>> layers;
    for (Object& baked : cups.baked) layers.push_back(baked.children().at(index)->require<CupCake_Topping>());
    for (const SharedModel model : models) {
        for (CupCake_Topping& layer : layers) layer.items.push_back(add_variant(layer.object(), model));
    }

    auto first_bare = [layers, &object = bar.bar.object, &camera = bakery.rig.mover]() -> int {
        if (!object.is_shown() || object.local_position() != Vec3(0) || is_tweening(camera)) return -1;
        return std::ranges::find_if(layers, [](auto& layer) { return !shows_one(layer->items); }) - layers.begin();
    };
    for (int i = 0; i < CupCake_Manager::kCups; ++i) {
        hint_drag(bakery.ui.hints, bar.bar.items[i % models.size()].object, {cups.places[i], kUp * kSpongeTop})
            .shown_while([=] { return first_bare() == i; });
    }
    hint_tap(bakery.ui.hints, state == State::TopDecoration ? manager.doneButton : manager.forwardStateBtn)
        .shown_while([=] { return first_bare() == CupCake_Manager::kCups; });
    return bar.bar.object;
}

}  // namespace

Cups add_cups(const Bakery& bakery, CupCake_Manager& manager) {
    Cups cups{add_standing(bakery.root, "CupcakeTray", {kTrayOnCounter}, cupcake_tray(kCupPlaces)).hide()};
    add_model(bakery.root, "TrayDressing", {kTrayOnCounter + Vec3(0, 0, .62f)}, tray_dressing());
    for (size_t i = 0; i < kCupPlaces.size(); ++i) {
        Object& cup = cups.tray.add_child("Cup" + std::to_string(i + 1), {kCupPlaces[i]});
        cup.tag = "CupCake";
        auto& collider = cup.add<BoxCollider>(Vec3(.46f, .16f, .46f), kUp * .08f);
        cup.add<CupCake_CupCakeSelect>()._cupCakeManager = manager;
        cups.places.push_back(cup);
        cups.baked.push_back(add_sponge(cup));
        when(
            cup, [&manager] { return manager._cakeGameState != State::Baking; },
            [&collider] {
                collider.set_size({.36f, .52f, .36f});
                collider.set_center(kUp * .26f);
            });
    }
    manager.bakingTray = cups.tray;
    manager.camCupSelection = add_station(bakery, "LinerView", kTrayOnCounter + Vec3(.3f, .2f, .08f), 2.05f, 36);
    manager.camPastryBagToCup = add_station(bakery, "PipingView", kTrayOnCounter + Vec3(0, .36f, .05f), 1.75f, 29);

    add_liner_bar(bakery, manager, cups);
    manager.creamSidebar =
        add_layer_bar(bakery, manager, cups, State::CreamTopping, "Cream", cupcake_creams(), palette::kPink);
    manager.fruitToppingSideBar =
        add_layer_bar(bakery, manager, cups, State::FruitTopping, "Fruit", cupcake_fruits(), palette::kMint);
    manager.topDecorationSideBar =
        add_layer_bar(bakery, manager, cups, State::TopDecoration, "Topper", cupcake_decorations(), palette::kOrange);
    return cups;
}
