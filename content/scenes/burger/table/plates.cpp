/*
 * Lays out the plates of the table scene, with the bun, its top, the patty and the closing top,
 * and connects the pieces that are dragged to the manager. Most of the work is in heights: a
 * piece's origin is often above its visible foot, and its model is lowered by the same amount, so
 * that it rests correctly both where it starts and where it is dropped. The dragged pieces get a
 * grip, a mover that knows its place to return to, and a hint that shows only while the mover
 * allows the drag.
 */
#include "content/props/food/savouries.h"
#include "content/props/kitchen/vessels.h"
#include "content/scenes/burger/meats.h"
#include "content/scenes/burger/table/table.h"
#include "engine/tween/tween_component.h"
#include "games/burger/movers.h"

namespace Burger {

namespace {

using Manager = BurgerMakingMANAGER;

constexpr float kPlateRadius = .076f;
constexpr Vec3 kTopPlateWaiting{.534f, Manager::kTopPlatePlace.y, Manager::kLane};
// The bun top settles on its plate's origin, which the manager keeps this far above the table.
constexpr float kTopPlateLift = Manager::kTopPlatePlace.y - kTableTop;
// Carried at its lowest, the patty must clear the bun.
constexpr float kPattyOriginHeight = .016f;
constexpr Vec3 kGripSize{kBunWidth, .06f, kBunWidth};
// Narrow in x but twelve times as tall, so that a piece can be met at very different carrying
// heights.
constexpr Vec3 kDropZone{.05f, .6f, .3f};

Model crown() { return Model().add(bun_top(kBunWidth), at().scale(1.04, .95, 1.04)); }

Object& add_top_plate(const Stage& stage, std::string name) {
    Object& object = stage.root.add_child(std::move(name), {kTopPlateWaiting}).hide();
    // The origin floats kTopPlateLift above the table and the plate is lowered by just that, which
    // puts it on the table.
    add_standing(object, "Plate", {-kUp * kTopPlateLift}, plate(kPlateRadius, 0xFFD0E0));
    return object;
}

void add_bun(const Stage& stage, Manager& manager) {
    Object& burger = add_standing(stage.root, "Burger", {on_table(1.045f)}, plate(kPlateRadius)).hide();
    const Model heel = bun_bottom(kBunWidth);
    // Scaling by the heel's own height brings its upper side to exactly kOnBun, whatever the model
    // measures, and the bun top and the patty rely on that level.
    add_model(burger, "Heel",
              {.at = kUp * kOnPlate, .scale = {1.04f, (kOnBun - kOnPlate) / heel.extent().high.y, 1.04f}}, heel);
    auto& twirl = burger.add<RotationTween>();
    twirl.to = {0, 360, 0};
    twirl.ease = Ease::InOutSine;
    twirl.disable();
    manager.bunMade = burger;
}

void add_bun_top(const Stage& stage, Manager& manager) {
    Object& target = add_top_plate(stage, "BunTopPlate");
    make_drop_zone(target, kDropZone);
    manager.bunTopPlate = target;

    // With its origin on the target's, kTopPlateLift above the table, the crown's foot comes to
    // kTopPlateLift - origin_height, which is kOnPlate. On the burger the same offset puts the
    // foot at kOnBun.
    const float origin_height = kTopPlateLift - kOnPlate;
    Object& top = manager.bunMade->add_child("BunTop", {kUp * (kOnBun + origin_height)});
    add_model(top, "Model", {-kUp * origin_height}, crown());
    add_grip(top, kGripSize);
    auto& mover = top.add<Burger_BunTop>();
    mover.returningPos = top.local_position();
    mover._manager = manager;
    manager._burgerBunTop = mover;
    hint_drag(stage.ui.hints, top, target).shown_while([&] {
        return mover.canTransfer && !mover.isCollided && !is_tweening(target);
    });
}

void add_patty(const Stage& stage, Manager& manager) {
    Object& dish = add_standing(stage.root, "PattyPlate", {on_table(1.09f)}, plate(kPlateRadius, 0xC8F5E4)).hide();
    auto& leave = dish.add<PositionTween>();
    leave.from = dish.local_position();
    leave.to = Manager::kOffToTheRight;
    leave.duration = 1.6f;
    leave.ease = Ease::InCubic;
    leave.disable();
    manager.pattyMade = dish;

    Object& piece = dish.add_child("Patty", {kUp * (kOnPlate + kPattyOriginHeight)});
    // The three looks share one piece, so one grip and one mover serve whichever is shown.
    // Lowering them by kPattyOriginHeight rests them at kOnPlate.
    const auto add_look = [&](const char* name, Meat meat) -> Object& {
        return add_model(piece, name, {-kUp * kPattyOriginHeight}, cooked_patty(meat, kBunWidth * 1.05f)).hide();
    };
    manager.beef = add_look("BeefPatty", Meat::Beef);
    manager.chicken = add_look("ChickenPatty", Meat::Chicken);
    manager.steak = add_look("SteakPatty", Meat::Steak);
    manager.pattyFinal = piece;

    // Raised by the patty's origin height, so that a piece settling on this origin has its foot at
    // kPattyFoot.
    Object& target = manager.bunMade->add_child("PattyPlace", {kUp * (kPattyFoot + kPattyOriginHeight)}).hide();
    target.tag = "PattyCollider";
    make_drop_zone(target, kDropZone);
    manager.pattyCollider = target;

    auto& mover = piece.add<Burger_PattyTransfer>();
    mover.boxCollider = add_grip(piece, kGripSize);
    // The patty cannot be gripped until this collider is enabled.
    mover.boxCollider->disable();
    mover.returningPos = piece.local_position();
    mover._manager = manager;
    manager._pattyTransfer = mover;
    hint_drag(stage.ui.hints, piece, target).shown_while([&] { return mover.canTransfer && !mover.isCollided; });
}

void add_closing_top(const Stage& stage, Manager& manager) {
    Object& dish = add_top_plate(stage, "ClosingPlate");
    manager.bunTopOverPatty = dish;

    // Here the origin is the crown's foot, so the grip and the hint are raised to reach its body.
    Object& top = add_model(dish, "ClosingTop", {kUp * (kOnPlate - kTopPlateLift)}, crown());
    add_grip(top, {.09f, .05f, .09f}, kUp * .022f);
    auto& mover = top.add<Burger_BunTopAfterPatty>();
    mover._manager = manager;
    mover.returningPos = top.local_position();
    mover.myParent = dish;
    mover.tempParent = stage.root;
    hint_drag(stage.ui.hints, {top, kUp * .02f}, {manager.bunMade, kUp * .07f}).shown_while([&] {
        // The comparison is exact: the plate has to end on kTopPlatePlace itself, or the hint
        // stays away.
        return mover.canMove && dish.local_position() == Manager::kTopPlatePlace;
    });
}

}  // namespace

void add_plates(const Stage& stage, Manager& manager) {
    // This has to come first, since the other three use manager.bunMade, which is set here.
    add_bun(stage, manager);
    add_bun_top(stage, manager);
    add_patty(stage, manager);
    add_closing_top(stage, manager);
}

}  // namespace Burger
