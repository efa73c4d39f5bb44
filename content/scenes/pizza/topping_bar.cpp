/*
 * Sets up the topping step: a side bar with a tile for each topping, the area on the pan that
 * takes them, and the button that ends the step. Toppings come in two kinds, told apart by whether
 * they have a skin. One with a skin is laid as loose pieces, made as they are needed; one without
 * is a ready-made layer, shown on the pizza after its picture has been carried there. Both kinds
 * share one RayCastToPizza. The order of the list counts, as the cheese must come first and the
 * hints use the first four tiles.
 */
#include "content/art/painter.h"
#include "content/props/food/savouries.h"
#include "content/props/food/vegetables.h"
#include "content/props/ui/buttons.h"
#include "content/props/ui/side_bar.h"
#include "content/scenes/pizza/tools.h"
#include "content/scenes/pizza/topping_pieces.h"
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
    Model sample;      // for its tile
    MaterialPtr skin;  // of a piece; a layer has none
};

// The bake swaps the skin's `normal` picture for the `baked` one.
MaterialPtr piece_skin(TexturePtr& normal, TexturePtr& baked, PieceFace face, Tint toast) {
    // Both pictures are stored through the references, since the material starts with one and
    // needs the other later.
    normal = raw_piece_picture(face);
    baked = baked_piece_picture(face, toast);
    return make_material({.texture = normal});
}

Topping piece(const Mesh& mesh, const Model& sample, MaterialPtr skin) {
    return {Model(mesh, glossy()), sample, std::move(skin)};
}

// The tile shows a small heap of the same bits: of the herb, 9 leaves lie on the pizza and 3 in
// the picture.
Topping layer(const Model& bit, int count, int in_sample, float sample_radius, float tumble) {
    return {strewn(bit, count, kPizzaWidth * .37f, count, tumble), strewn(bit, in_sample, sample_radius, 1, 25)};
}

// Fills in the manager's materials first, since the list copies them as skins. Olive and pepper
// share one: its plain white picture leaves the colour to the meshes, and one swap bakes both.
std::vector<Topping> toppings(MANAGER_PizzaMaking& m) {
    m.matPepperoni = piece_skin(m.pepperoniNormal, m.pepperoniBaked, PieceFace::Pepperoni, 0x9A2416);
    m.matMashrom = piece_skin(m.mashromNormal, m.mashromBaked, PieceFace::Plain, 0xC98A4C);
    m.matOlive = piece_skin(m.oliveNormal, m.oliveBaked, PieceFace::Plain, 0x9A8A4E);
    m.matTomato = piece_skin(m.tomatoNormal, m.tomatoBaked, PieceFace::Tomato, 0xB8361A);
    const Model kernel = Model().add(ball({.07f, .05f, .06f}, 5), at(0, .05f, 0), glossy(0xFFC41F));
    // No skin is given here, so it is null and the cheese counts as a layer, like the last two.
    return {{grated_cheese(kPizzaWidth * .37f, 440, .2f, 5), grated_cheese(.3f, 50, .2f, 25)},
            piece(round_piece(.56f), pepperoni(1), m.matPepperoni),
            piece(mushroom_piece(.54f), mushroom_slice(1), m.matMashrom),
            piece(round_piece(.56f), tomato_slice(1), m.matTomato),
            piece(olive_piece(.32f), olive_slice(1), m.matOlive),
            piece(pepper_piece(.5f), pepper_ring(1), m.matOlive),
            layer(herb_leaf(.36f).transform(at(0, .06f, 0)), 9, 3, .17f, 8),
            layer(kernel, 34, 14, .22f, 10)};
}

// The mesh is merged once and shared by the pieces. So is the skin, which is why a new picture in
// that one material changes the pieces already lying there.
Template piece_template(const Topping& topping, RayCastToPizza& picker, MANAGER_PizzaMaking& manager) {
    const MeshPtr mesh = share(topping.model.merged());
    // The count is kept in the function itself, so each topping counts its own pieces. Their
    // heights run from .055 to .095 in nine steps, and the tenth piece is back at the first.
    return [=, &picker, &manager, skin = topping.skin, made = 0](Object& parent) mutable -> Object& {
        Object& root = parent.add_child("Piece", {kNewPiece});
        // Each lies a little higher or lower than the last, so that two on one spot do not flicker.
        root.add_child("Model", {kUp * (.055f + made++ % 9 * .005f)}).add<MeshRenderer>(mesh, skin);
        // Named like the pan, so that a finger over a piece still counts as over the pizza.
        Object& grip = root.add_child(manager.pizzaPan->name);
        // The grip is .72 across, wider than the widest piece at .56, so an olive is as easy to
        // take as a pepperoni.
        grip.add<SphereCollider>(.36f, kUp * .12f).as_trigger();
        add_kinematic_body(grip);
        auto& piece = grip.add<PizzaToppingObject>();
        // The component sits on the grip but is given the root, which holds the model too, so that
        // both can move as one.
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
    // The centre is .7 down and half the thickness is .5, so the top lies .2 below the topping
    // place.
    table.add<BoxCollider>(Vec3(30, 1, 17));
    auto& picker = table.add<RayCastToPizza>();
    picker.camera = pizzeria.camera;
    return picker;
}

// The caller still has to give the item its key, badge, manager and events.
PizzaBarItem& add_layer_item(const Pizzeria& pizzeria, const SideBarItem& tile, Object& layer, RayCastToPizza& picker) {
    Object& in_hand = pizzeria.root.add_child("LayerInHand").hide();
    auto& sprite = in_hand.add<SpriteRenderer>(tile.image.sprite, 1.9f);
    sprite.billboard = sprite.on_top = true;
    in_hand.add<MovingImages>().srOfThis = sprite;

    auto& item = tile.image.object().add<Pizza_TopDecoration>();
    item.moveableImage = in_hand;
    item._rayCastToPizza = picker;
    item.objectToEnable = layer.hide();
    // Heard only when the item is taken: a locked one, or one pressed out of its turn, stays silent.
    when_shown(in_hand, [&sounds = pizzeria.sounds] { sounds.PlaySidebarSelectItemSound(); });
    // The layer already has its final place when it is shown, so it is put one unit higher and
    // falls back to it.
    when_shown(layer, [&layer, &sounds = pizzeria.sounds] {
        move_from(layer, layer.position() + kUp, {.time = .5f, .ease = Ease::OutBounce});
        sounds.PlayDoneEffectSound();
    });
    return item;
}

// Cheese, then a few pieces, then the tick.
void add_hints(const Pizzeria& pizzeria, const SideBar& bar, Object& pieces) {
    MANAGER_PizzaMaking& manager = pizzeria.manager;
    // The step is worked out afresh from what lies on the pizza, so there is no progress to store.
    // -1 means no hand and 0 the cheese; cheese alone gives 1, one piece 2, and three or more give
    // 4. Pieces of any kind count, and one laid before the cheese skips the hint for it.
    const auto step = [&manager, &pieces] {
        if (!manager.is_topping() || is_tweening(manager.sideBarTopping)) return -1;
        const int count = std::min<int>(pieces.children().size(), 3);
        return count == 0 && !manager.gratedCheese->is_shown() ? 0 : count + 1;
    };
    for (int i = 0; i < 4; ++i) {
        // The cheese goes to the middle, and the three pieces to spots 120 degrees apart.
        const HintPoint spot{manager.pizzaPan, i == 0 ? Vec3(0) : polar(i * kTau / 3, .7f)};
        // `step` is copied into the condition, as it is gone once this function returns; the
        // manager and the pieces it refers to stay.
        hint_drag(pizzeria.ui.hints, bar.items.at(i).object, spot).shown_while([=] { return step() == i; });
    }
    hint_tap(pizzeria.ui.hints, manager.doneBtnTopping).shown_while([=] { return step() == 4; });
}

}  // namespace

void add_topping_bar(const Pizzeria& pizzeria, Object& on_pan) {
    MANAGER_PizzaMaking& manager = pizzeria.manager;
    RayCastToPizza& picker = add_picker(pizzeria, on_pan);
    // The spawners put their pieces in here and add_hints counts the children, so nothing else may
    // be added to it.
    Object& pieces = on_pan.add_child("Pieces");

    const std::vector<Topping> all = toppings(manager);
    std::vector<TexturePtr> pictures;
    for (const Topping& topping : all) {
        // In the order of `all`, so that tile i and topping i belong together below.
        pictures.push_back(portrait(kPictureSize, [sample = topping.sample] { return sample; }, {55, 0, 0}));
    }
    const SideBar bar = add_side_bar(pizzeria.ui.canvas, "Topping", pictures, {.tone = palette::kGreen});
    const std::array columns{&bar.object.add<pizzamaker::ScrollingItemRepos>(),
                             &bar.object.add<pizzamaker::ScrollingItemRepos>()};

    for (size_t i = 0; i < all.size(); ++i) {
        const SideBarItem& tile = bar.items[i];
        // Even tiles go to the first column and odd ones to the second, four in each for the eight
        // toppings.
        columns[i % 2]->rect.push_back(tile.object);
        columns[i % 2]->spacing = kTilePitch;
        PizzaBarItem* item = nullptr;
        if (all[i].skin) {
            auto& spawner = tile.image.object().add<Pizza_ToppingDecoration>();
            spawner.fruitGO = piece_template(all[i], picker, manager);
            spawner.instantiateParent = pieces;
            item = &spawner;
        } else {
            // Sunk by .03, so that no gap shows beneath it. The name carries the topping's place
            // in the list.
            Object& layer = add_model(on_pan, "Layer" + std::to_string(i), {kUp * (kSurface - .03f)}, all[i].model);
            item = &add_layer_item(pizzeria, tile, layer, picker);
        }
        item->keyToCheck = kFreeItemKey;
        item->videoIcon = add_lock_badge(tile);
        item->_manager = manager;
        tile.events.on_down.add(*item, &PizzaBarItem::ObjectPointerDown);
        tile.events.on_up.add(*item, &PizzaBarItem::ObjectPointerUp);
    }
    // Found by name, which holds as long as the cheese heads the list.
    manager.gratedCheese = on_pan.find_child("Layer0");
    manager.sideBarTopping = bar.object.hide();

    Button& done = add_corner_button(pizzeria.ui.canvas, "ToppingDone", Icon::Tick, Anchor::kBottomRight);
    done.on_click.add(manager, &MANAGER_PizzaMaking::ToppingDoneNowBake);
    manager.doneBtnTopping = done.object().hide();
    // Comes last, as it reads the manager's button at once. The pan is read at once too, so it
    // must be set before this function is called.
    add_hints(pizzeria, bar, pieces);
}
