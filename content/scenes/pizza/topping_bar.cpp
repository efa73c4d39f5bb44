#include "content/art/painter.h"
#include "content/props/food/savouries.h"
#include "content/props/food/vegetables.h"
#include "content/props/ui/buttons.h"
#include "content/props/ui/side_bar.h"
#include "content/scenes/pizza/tools.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/canvas.h"
#include "games/pizza/toppings.h"

namespace {

// Nothing unlocks a topping, so they all go by a key that the first launch sets.
constexpr const char* kFreeItemKey = "CakeFruitTopping0";
constexpr int kPictureSize = 160;
constexpr int kTilePitch = 99;
constexpr float kSurface = kPizzaWidth * kPizzaTop;
constexpr Vec3 kNewPiece = PizzaPan::kToppingPlace + Vec3(3, 0, 0);

struct Topping {
    Model model;
    Model sample;          // for its tile
    MaterialPtr browning;  // of a piece; a layer has none
};

// A skin for pieces: clear until the bake gives it its `baked` picture.
MaterialPtr browning(TexturePtr& normal, TexturePtr& baked, Tint toast) {
    normal = paint(4, 4, [](Painter&) {});
    baked = paint(64, 64, [=](Painter& p) {
        p.background(radial({32, 32}, 14, 34, with_alpha(toast, .05f), with_alpha(toast, .5f)));
    });
    return make_material({.blend = Blend::Alpha, .texture = normal, .vertex_colors = false});
}

Topping piece(const Model& model, MaterialPtr skin) { return {model, model, std::move(skin)}; }

Topping layer(const Model& bit, int count, int in_sample, float sample_radius, float tumble) {
    return {strewn(bit, count, kPizzaWidth * .37f, count, tumble), strewn(bit, in_sample, sample_radius, 1, 25)};
}

std::vector<Topping> toppings(MANAGER_PizzaMaking& m) {
    m.matPepperoni = browning(m.pepperoniNormal, m.pepperoniBaked, 0x9A2416);
    m.matMashrom = browning(m.mashromNormal, m.mashromBaked, 0xB06A2C);
    m.matOlive = browning(m.oliveNormal, m.oliveBaked, 0x5A4A1E);
    m.matTomato = browning(m.tomatoNormal, m.tomatoBaked, 0xB8361A);
    const Model shred = Model().add(capsule(.036f, .34f, 4), at(0, .02f, 0).roll(90), 0xFFE27A);
    const Model kernel = Model().add(ball({.07f, .05f, .06f}, 6), at(0, .05f, 0), glossy(0xFFC41F));
    return {layer(shred, 170, 40, .35f, 8),
            piece(pepperoni(.56f), m.matPepperoni),
            piece(mushroom_slice(.5f), m.matMashrom),
            piece(tomato_slice(.56f), m.matTomato),
            piece(olive_slice(.32f), m.matOlive),
            piece(pepper_ring(.5f), m.matOlive),
            layer(herb_leaf(.36f).transform(at(0, .06f, 0)), 9, 3, .17f, 8),
            layer(kernel, 34, 14, .22f, 10)};
}

Template piece_template(const Topping& topping, RayCastToPizza& picker, MANAGER_PizzaMaking& manager) {
    const SharedModel model = topping.model;
    const Vec3 size = topping.model.extent().size();
    const MeshPtr skin = share(Shape{topping.model.merged()}.map_from_above({size.x, size.z}));
    return [=, &picker, &manager, browning = topping.browning, made = 0](Object& parent) mutable -> Object& {
        Object& root = parent.add_child("Piece", {kNewPiece});
        // Each lies a little higher or lower than the last, so that two on one spot do not flicker.
        Object& look = add_model(root, "Model", {kUp * (.055f + made++ % 5 * .007f)}, model);
        look.add_child("Browning", {kUp * .004f}).add<MeshRenderer>(skin, browning);
        // Named like the pan, so that a finger over a piece still counts as over the pizza.
        Object& grip = root.add_child(manager.pizzaPan->name);
        grip.add<SphereCollider>(.36f, kUp * .12f).as_trigger();
        add_kinematic_body(grip);
        auto& piece = grip.add<PizzaToppingObject>();
        piece.parent = root;
        piece.refrenceTopping = manager.pizzaPan;
        piece._rayCastPizza = picker;
        piece._manager = manager;
        return root;
    };
}

RayCastToPizza& add_picker(const Pizzeria& pizzeria, Object& on_pan) {
    Object& pizza = on_pan.add_child("ToppingArea", {kUp * .08f});
    pizza.tag = "Pizza";
    pizza.layer = kUntouchableLayer;
    pizza.add<MeshCollider>(share(puck(kPizzaWidth * .36f, .1f, .02f, 12))).as_trigger();

    // The table stops the rays that miss the pan.
    Object& table = pizzeria.root.add_child("TableTop", {PizzaPan::kToppingPlace - kUp * .7f});
    table.add<BoxCollider>(Vec3(30, 1, 17));
    auto& picker = table.add<RayCastToPizza>();
    picker.camera = pizzeria.camera;
    return picker;
}

PizzaBarItem& add_layer_item(const Pizzeria& pizzeria, const SideBarItem& tile, Object& layer, RayCastToPizza& picker) {
    Object& in_hand = pizzeria.root.add_child("LayerInHand").hide();
    auto& sprite = in_hand.add<SpriteRenderer>(tile.image.sprite, 1.9f);
    sprite.billboard = sprite.on_top = true;
    in_hand.add<MovingImages>().srOfThis = sprite;

    auto& item = tile.image.object().add<Pizza_TopDecoration>();
    item.moveableImage = in_hand;
    item._rayCastToPizza = picker;
    item.objectToEnable = layer.hide();
    tile.events.on_down.add(pizzeria.sounds, &BasicSounds::PlaySidebarSelectItemSound);
    when_shown(layer, [&layer, &sounds = pizzeria.sounds] {
        move_from(layer, layer.position() + kUp, {.time = .5f, .ease = Ease::OutBounce});
        sounds.PlayDoneEffectSound();
    });
    return item;
}

// Cheese, then a few pieces, then the tick.
void add_hints(const Pizzeria& pizzeria, const SideBar& bar, Object& pieces) {
    MANAGER_PizzaMaking& manager = pizzeria.manager;
    const auto step = [&manager, &pieces] {
        if (!manager.is_topping() || is_tweening(manager.sideBarTopping)) return -1;
        const int count = std::min<int>(pieces.children().size(), 3);
        return count == 0 && !manager.gratedCheese->is_shown() ? 0 : count + 1;
    };
    for (int i = 0; i < 4; ++i) {
        const HintPoint spot{manager.pizzaPan, i == 0 ? Vec3(0) : polar(i * kTau / 3, .7f)};
        hint_drag(pizzeria.ui.hints, bar.items.at(i).object, spot).shown_while([=] { return step() == i; });
    }
    hint_tap(pizzeria.ui.hints, manager.doneBtnTopping).shown_while([=] { return step() == 4; });
}

}  // namespace

void add_topping_bar(const Pizzeria& pizzeria, Object& on_pan) {
    MANAGER_PizzaMaking& manager = pizzeria.manager;
    RayCastToPizza& picker = add_picker(pizzeria, on_pan);
    Object& pieces = on_pan.add_child("Pieces");

    const std::vector<Topping> all = toppings(manager);
    std::vector<TexturePtr> pictures;
    for (const Topping& topping : all) {
        pictures.push_back(portrait(kPictureSize, [sample = topping.sample] { return sample; }, {55, 0, 0}));
    }
    const SideBar bar = add_side_bar(pizzeria.ui.canvas, "Topping", pictures, {.tone = palette::kGreen});
    const std::array columns{&bar.object.add<pizzamaker::ScrollingItemRepos>(),
                             &bar.object.add<pizzamaker::ScrollingItemRepos>()};

    for (size_t i = 0; i < all.size(); ++i) {
        const SideBarItem& tile = bar.items[i];
        columns[i % 2]->rect.push_back(tile.object);
        columns[i % 2]->spacing = kTilePitch;
        PizzaBarItem* item = nullptr;
        if (all[i].browning) {
            auto& spawner = tile.image.object().add<Pizza_ToppingDecoration>();
            spawner.fruitGO = piece_template(all[i], picker, manager);
            spawner.instantiateParent = pieces;
            item = &spawner;
        } else {
            Object& layer = add_model(on_pan, "Layer" + std::to_string(i), {kUp * (kSurface - .03f)}, all[i].model);
            item = &add_layer_item(pizzeria, tile, layer, picker);
        }
        item->keyToCheck = kFreeItemKey;
        item->videoIcon = add_lock_badge(tile);
        item->_manager = manager;
        tile.events.on_down.add(*item, &PizzaBarItem::ObjectPointerDown);
        tile.events.on_up.add(*item, &PizzaBarItem::ObjectPointerUp);
    }
    manager.gratedCheese = on_pan.find_child("Layer0");
    manager.sideBarTopping = bar.object.hide();
    when_shown(bar.object, [&sounds = pizzeria.sounds] { sounds.PlaySidebarSound(); });

    Button& done = add_corner_button(pizzeria.ui.canvas, "ToppingDone", Icon::Tick, Anchor::kBottomRight);
    done.on_click.add(manager, &MANAGER_PizzaMaking::ToppingDoneNowBake);
    manager.doneBtnTopping = done.object().hide();
    add_hints(pizzeria, bar, pieces);
}
