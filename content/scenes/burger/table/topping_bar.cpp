/*
 * Builds the second bar, from which toppings are dragged onto the burger, and the stack that
 * receives them. Each tile holds a template that makes a new piece under the scene's root; a piece
 * counts as laid once its parent is the stack. Cheese and lettuce are whole layers with a loose
 * and a laid look, while the other four are small slices that may lie anywhere near the middle.
 * The stack has to exist before the tiles, because the slice templates keep a reference to it.
 */
#include "content/props/food/savouries.h"
#include "content/props/food/vegetables.h"
#include "content/props/ui/buttons.h"
#include "content/props/ui/motion.h"
#include "content/scenes/burger/table/side_bars.h"
#include "engine/physics/ray_cast.h"
#include "games/burger/toppings.h"

namespace Burger {

namespace {

using Manager = BurgerMakingMANAGER;

constexpr float kSliceWidth = .062f;
// A slice .062 wide whose middle is this far out reaches to .033 + .031 = .064, about .009 past
// the bun's half width of .055.
constexpr float kFarthestSlice = .033f;  // from the middle of the burger
constexpr float kHover = .008f;

// The toppings are modelled about one unit wide, which suits the portraits as it is. The templates
// bring them to size: this slice becomes 1.02 * .11, or about .112 wide.
Model cheese() {
    return cheese_slice(1.02f).add(puck(.47, .03, .012), at(0, -.012, 0), {0xFFCB2E, .6f}).transform(at(0, .012, 0));
}
Model lettuce() { return lettuce_leaf(1.16f).transform(at(0, -.012, 0).scale(1, .8, 1)); }
Model tomato_round() { return tomato_slice(1); }
Model cucumber_round() { return cucumber_slice(.85f); }
Model onion_round() { return onion_ring(1); }
Model pepper_round() { return pepper_ring(1, 0xFF9F2E); }

struct Topping {
    Model (*model)();
    bool is_layer;
};
// The two that finish the burger come first.
constexpr std::array<Topping, 6> kToppings{{{cheese, true},
                                            {lettuce, true},
                                            {tomato_round, false},
                                            {cucumber_round, false},
                                            {onion_round, false},
                                            {pepper_round, false}}};

Object& add_piece(Object& parent, std::string name) {
    Object& piece = parent.add_child(std::move(name), {on_table(1.22f)});
    piece.layer = kUntouchableLayer;
    add_grip(piece, Vec3(.01f));
    return piece;
}

Template layer_template(const Model& model) {
    return [look = SharedModel(Model(model).scale(kBunWidth)), made = 0](Object& parent) mutable -> Object& {
        Object& piece = add_piece(parent, "Layer");
        // Successive layers are turned by 25, 63, 101 degrees and so on, so their corners do not
        // line up. The count lives in the closure, so cheese and lettuce each keep their own. Both
        // looks take the same turn, which keeps a piece from jumping round when one replaces the
        // other.
        const Vec3 turned{0, 25 + 38.f * made++, 0};
        auto& layer = piece.add<Burger_ToppingCheeseLettuce>();
        layer.moveableGO = add_model(piece, "Loose", {kUp * kHover, turned, Vec3(.9f)}, look);
        layer.fixedGO = add_model(piece, "Laid", {.angles = turned}, look).hide();
        return piece;
    };
}

// Slices share a layer, so each lies a little askew to keep its face clear of the others'. One let go beyond the
// burger's edge slips back onto it.
Template slice_template(const Model& model, Object& stack) {
    const SharedModel look = Model(model).transform(at().scale(kSliceWidth).scale(1, .62, 1));
    return [look, &stack](Object& parent) -> Object& {
        Object& piece = add_piece(parent, "Slice");
        piece.add<Burger_ToppingVegies>();
        Object& slice = add_model(piece, "Look", {kUp * kHover, {2.5f, random_float(0, 360), 0}}, look);
        when(
            piece, [&] { return piece.parent() == &stack; },
            [&piece, &slice] {
                const Vec3 out = piece.local_position() * Vec3(1, 0, 1);
                // The share of the way back to the middle. At .05 out it is 1 - .033 / .05 = .34,
                // so the slice moves in by .017 and ends at .033; at .02 the result is negative
                // and becomes 0. The tiny addend avoids a division by zero in the exact middle.
                const float beyond = std::max(0.f, 1 - kFarthestSlice / (glm::length(out) + 1e-6f));
                glide(slice, -out * beyond, .25f, Ease::OutQuad);
            });
        return piece;
    };
}

// Only cheese and lettuce raise the stack, so after one slice the hand keeps to those two.
void add_hints(const Stage& stage, Manager& manager, const SideBar& bar) {
    // Gives the index of the tile to hint at: 2, the tomato, while the stack is empty, then 0 or 1
    // as yIncreaseCount is even or odd. At most one of the three hints below can therefore show at
    // a time.
    const auto suggested = [&manager] {
        return manager.toppingCollider->children().empty() ? 2 : manager.yIncreaseCount % 2;
    };
    for (int item : {0, 1, 2}) {
        hint_drag(stage.ui.hints, bar.items.at(item).object, {manager.bunMade, kUp * .055f})
            .shown_while([=, &tray = bar.object] { return is_in_place(tray) && suggested() == item; });
    }
}

}  // namespace

void add_topping_bar(const Stage& stage, Manager& manager) {
    Object& stack = manager.bunMade->add_child("Stack", {kUp * (Manager::kFirstLayer - kTableTop)}).hide();
    stack.tag = "ToppingCollider";
    make_drop_zone(stack, {.14f, .1f, .16f});
    manager.toppingCollider = stack;

    std::vector<TexturePtr> pictures;
    for (const Topping& topping : kToppings) pictures.push_back(portrait(kBarPictureSize, topping.model, {55, 20, 0}));
    const SideBar bar = add_burger_bar(stage, "Topping", pictures, palette::kMint);
    manager.toppingBar = bar.object;

    for (size_t i = 0; i < kToppings.size(); ++i) {
        const auto [model, is_layer] = kToppings.at(i);
        const SideBarItem& tile = bar.items.at(i);
        // The cast gives both branches the common type ToppingItem, without which the conditional
        // could not yield one reference.
        ToppingItem& item = is_layer ? static_cast<ToppingItem&>(add_item<SidebarToppingSpecial>(tile))
                                     : add_item<SidebarTopping>(tile);
        item.itemToInstantiate = is_layer ? layer_template(model()) : slice_template(model(), stack);
        item.parent = stage.root;
        item._manager = manager;
    }

    Button& back = add_corner_button(stage.ui.canvas, "Back", Icon::Previous, Anchor::kBottomLeft);
    back.on_click.add(manager, &Manager::BackButton);
    back.object().hide().add<PopIn>();
    manager.backBtnGO = back.object();
    add_hints(stage, manager, bar);
}

}  // namespace Burger
