/*
 * Builds the set on which the sandwich is put together: the bun, the plate with the sausage, the
 * top half and the bar of vegetables. The sausage is dragged onto the bun, the vegetables drop in
 * as their tiles are pressed, and the top closes it; they report to the manager by the name of a
 * method. The top's canMove ends the hints for the vegetables and starts its own, so the parts
 * must be added in the order that add_assembly keeps.
 */
#include "content/art/attach.h"
#include "content/props/food/savouries.h"
#include "content/props/food/vegetables.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/ui/side_bar.h"
#include "content/scenes/sandwich/steps.h"
#include "engine/render/blob_shadow.h"
#include "engine/ui/canvas.h"
#include "games/common/moves.h"

namespace {

// From the board's place.
constexpr Vec3 kBunWaiting{-.6f, kBoardHeight, -.2f}, kBunPlace{-.05f, kBoardHeight, -.2f};
constexpr Vec3 kPlatePlace{.62f, kBoardHeight, -.2f};
// From the bun's foot.
constexpr Vec3 kSausageOnBun{0, .14f, .01f};
constexpr Pose kTopOnBun{.at = {0, .27f, .17f}, .angles = {-52, 0, 0}};

struct Vegetable {
    Model sample;  // for its button
    Model layer;   // as it lies on the bun
};

// The row bends, as a piece is moved along z by a fifth of its x squared: at .28 that is about
// .016, and in the middle nothing.
Model row_of(const Model& piece, std::initializer_list<float> xs, float y, float z, float lean) {
    Model m;
    for (float x : xs) m.add(piece, at(x, y, z + x * x * .2f).pitch(-lean).roll(4));
    return m;
}

// Each has places of its own, so that all show whichever five are chosen.
std::vector<Vegetable> vegetables() {
    return {{lettuce_leaf(1), row_of(lettuce_leaf(.54f), {-.28f, 0, .28f}, .115f, -.03f, 4)},
            {tomato_slice(1), row_of(tomato_slice(.23f), {-.33f, 0, .33f}, .185f, -.17f, 30)},
            {cucumber_slice(1), row_of(cucumber_slice(.2f), {-.165f, .165f}, .2f, -.185f, 36)},
            {onion_ring(1), row_of(onion_ring(.17f), {-.42f, .07f, .44f}, .235f, -.17f, 42)},
            {pepper_ring(1, 0xFFC93A), row_of(pepper_ring(.17f, 0xFFC93A), {-.26f, .27f}, .24f, -.19f, 44)},
            {olive_slice(1), row_of(olive_slice(.075f), {-.35f, -.09f, .18f, .37f}, .215f, -.245f, 40)}};
}

// While the bar takes the bottom of the screen, the banner takes the top.
void lift_banner_over(Object& bar, SandwichManager& manager) {
    auto& anchor = manager.textRecipe->object().parent()->require<Anchor>();
    // Turning both signs moves the banner to the opposite edge, and doing it again brings it back.
    // So the two calls below work as a pair: one as the bar appears, the other once the top can be
    // moved.
    auto swap_edge = [&anchor] {
        anchor.place = -anchor.place;
        anchor.offset = -anchor.offset;
    };
    when_shown(bar, swap_edge);
    when(
        bar, [&top = *manager._bunTop] { return top.canMove; }, swap_edge);
}

// Needs the manager's _bunTop, which add_bun_top sets, because the banner and the hints take hold
// of it here.
void add_vegetables(const Diner& diner, SandwichManager& manager, Object& bun) {
    const std::vector<Vegetable> choices = vegetables();
    std::vector<TexturePtr> pictures;
    for (const Vegetable& choice : choices) {
        pictures.push_back(portrait(160, [sample = choice.sample] { return sample; }, {55, 0, 0}));
    }
    const SideBar bar = add_side_bar(diner.ui.canvas, "Vegetables", pictures,
                                     {.edge = SideBarLook::Edge::Bottom, .tone = palette::kGreen});
    manager.vegiesBottomBar = bar.object.hide();
    when_shown(bar.object, [&tray = bar.object, &sounds = diner.sounds] {
        glide(tray, Vec3(0), .4f, Ease::OutBack);
        sounds.PlaySidebarSound();
    });
    lift_banner_over(bar.object, manager);

    auto& picker = bar.object.add<susuage::VegiBar>();
    std::vector<Ref<Object>> earlier;
    for (size_t i = 0; i < choices.size(); ++i) {
        const SideBarItem& item = bar.items[i];
        // Waits .45 above the bun, hidden. The layer's own offsets are measured from the bun's
        // foot, so gliding to zero puts it in its place.
        Object& piece = add_model(bun, "Vegetable" + std::to_string(i), {kUp * .45f}, choices[i].layer).hide();
        auto& report = piece.add<susuage::Sausage_SandwichVegies>();
        report._manager = manager.object();
        // The method is given as text, so a new name for it has to be changed here too.
        report.methodToCall = "AddVegies";
        // The condition is always true, so it is the showing of the piece that sets this off. The
        // picture fades to a quarter to mark the tile as used.
        when(
            piece, [] { return true; },
            [&piece, &picture = item.image] {
                glide(piece, Vec3(0), .45f, Ease::OutBounce);
                picture.color.a = .25f;
            });
        item.events.on_down.add(picker, &susuage::VegiBar::VegiToEnable, Ref(piece));
        // `earlier` is copied as it stands now, so the hand points at the first vegetable not yet
        // taken. With 0 and 2 on the bun it shows 1, and after that 3.
        hint_tap(diner.ui.hints, item.object).shown_while([earlier, &piece, &top = *manager._bunTop] {
            return !top.canMove && !piece.is_shown() &&
                   std::ranges::all_of(earlier, [](Object& other) { return other.is_shown(); });
        });
        earlier.push_back(piece);
    }
}

void add_bun_top(const Diner& diner, SandwichManager& manager, Object& set, Object& bun) {
    using Top = susuage::Sausage_BunTop;
    // The component places the top at its own fixed kPlaced within `parent`. The seat is turned by
    // the difference in angles and moved back by the turned kPlaced, so that the top ends at
    // kTopOnBun.
    const Vec3 seat_angles = kTopOnBun.angles - Top::kPlacedAngles;
    // Starts where the slicing leaves the loaf's upper half, at the same angles, so that the
    // change from one set to the other does not show.
    Object& object = add_standing(set, "BunTop", {kLoafTopAside, susuage::Sausage_KnifeLoafSlice::kLoafOpenedAngles},
                                  long_bun_top(1));
    auto& top = object.add<Top>();
    top._boxCollider = object.add<BoxCollider>(Vec3(1, .3f, .5f), kUp * .15f);
    top.parent = bun.add_child("TopSeat", {kTopOnBun.at - from_euler(seat_angles) * Top::kPlaced, seat_angles});
    top._manager = manager.object();
    top.methodToCall = "BunTopPiecePlaced";
    manager._bunTop = top;
    when(
        object, [&top] { return !top._boxCollider->is_enabled(); },
        [&object] { object.require<BlobShadow>().disable(); });
    hint_tap(diner.ui.hints, {object, {-.15f, .15f, 0}}).shown_while([&top] { return top.canMove; });
}

void add_sausage_for_bun(const Diner& diner, SandwichManager& manager, Object& set, Object& bun) {
    const Staged slide = stage_move(set, "PlateForBun", {6, 0, 0}, kPlatePlace, kPlatePlace + Vec3(2.2f, 0, 0));
    add_standing(slide.model, "Plate", {}, plate(.56f).transform(at().scale(1, 1, .62f)));
    manager.sausagePlateForBun = slide.mover;

    // Hangs from the set and not from the plate, so it does not leave with the plate.
    Object& object = add_model(set, "BunSausage", {kPlatePlace + kUp * .05f}, sausage(1.06f));
    auto& tool = object.add<susuage::Sausage_SausageToBun>();
    wire_tool(tool, {1, .28f, .34f}, kUp * .1f, manager, "SausageTransferedToBunE");
    tool.posOnBun = kSausageOnBun;
    // The zone reaches from .2 below the bun's foot to 2.2 above it, so a sausage carried high
    // still arrives.
    add_drop_zone(bun, susuage::kBunTag, {.4f, 2.4f, 2}, {0, 1, 0});
    // The hand also waits for the camera, as the sausage may be movable before the board is in
    // view.
    hint_drag(diner.ui.hints, {object, kUp * .1f}, {bun, kUp * .15f})
        .shown_while(
            [&tool, in_view = diner.looks_from(manager.cam_bunSlicePos)] { return tool.canMove && in_view(); });
}

}  // namespace

Object& add_assembly(const Diner& diner, SandwichManager& manager) {
    // Has the same origin as the set for slicing, so places on the board mean the same in both.
    Object& set = diner.stage.add_child("BunSet", {kBoardPlace}).hide();
    // The frame stands at the bun's final place and the bun waits .55 to the left of it, so moving
    // to local zero brings it home.
    Object& bun =
        add_standing(set.add_child("BunFrame", {kBunPlace}), "Bun", {kBunWaiting - kBunPlace}, long_bun_bottom(1));
    manager.sausageToBunPortion = set;
    manager.bunWithSausageParent = bun;
    add_sausage_for_bun(diner, manager, set, bun);
    // Has to come before the vegetables, which read the top.
    add_bun_top(diner, manager, set, bun);
    add_vegetables(diner, manager, bun);
    add_sauces(diner, manager, bun);

    // With the plate gone there is room to come closer, though less on a narrower screen, which would lose the board's
    // handle.
    Object& closer =
        diner.add_station("BunView", {kBoardPlace + Vec3(.1f, .32f, -.02f), 1.88f + .3f * narrowness(16.f / 9), 34});
    // The bar exists only after add_vegetables, so this cannot move further up.
    when_shown(manager.vegiesBottomBar,
               [&closer, &camera = diner.camera] { glide_to_station(camera, closer, .8f, Ease::InOutSine); });
    return bun;
}
