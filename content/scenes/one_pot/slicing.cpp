/*
 * Builds the slicing step: a turned board, a knife and two sausages that are cut into slices from
 * the start. The slices are held still as kinematic bodies, and each falls once its sausage's
 * count `i` passes its index. The knife drives the first sausage directly, and a step function
 * makes the second catch up with the knife's count. Slice places, knife steps and the number of
 * chops come from the same constants, so the blade meets the joints.
 */
#include "content/art/attach.h"
#include "content/props/food/savouries.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/utensils.h"
#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "content/scenes/one_pot/steps.h"
#include "content/sound/effects.h"
#include "engine/physics/ray_cast.h"
#include "engine/physics/rigid_body.h"

namespace {

using Knife = susuage::Sausage_KnifeSausageSlice;

constexpr Vec3 kBoard{1.7f, kBoardHeight, 1};
// Turned, so that the camera sees the side of the blade and the slices fall in front of it.
constexpr float kBoardTurn = 24;
constexpr int kChops = 8;
constexpr float kWidth = .19f, kThickness = .08f;
constexpr float kFirstSliceX = .12f;
constexpr float kKnifeRaised = .27f;

// Upright, across the sausage.
Model slice_model() {
    // The unscaled slice is taken as .36 of its width thick. The scale turns that .0684 into
    // kThickness, and the move of half of it, .18, centres the slice on its own origin, so
    // neighbours one kThickness apart just meet.
    return Model().add(sausage_slice(kWidth),
                       at().roll(-90).scale(1, kThickness / (kWidth * .36f), 1).move(0, -kWidth * .18f, 0));
}

// `side` is 1 for a cap that points to the right and -1 for one that points to the left.
Model end_model(float side) {
    const Profile cap{{.5f, 0}, {.5f, .25f}, {.32f, .55f}, {0, .58f}};
    return Model().add(lathe(cap, 16, 1), at().roll(-90 * side).scale(kWidth), {kGrilledSausage, .6f});
}

// The board is solid, and unseen walls keep the slices on it.
void add_solids(Object& board) {
    Object& solids = board.add_child("Solids");
    solids.layer = kUntouchableLayer;
    // Half a unit deep and centred .25 down, so that its upper face is level with the board's top
    // at y = 0.
    solids.add<BoxCollider>(Vec3(3, .5f, 3), kUp * -.25f);
    for (float side : {-1, 1}) {
        // The wall's middle is .85 + .22 = 1.07 out and it is .5 thick, so its inner face is at
        // .82, just inside the board's edge. The front and back walls keep the same margin.
        solids.add<BoxCollider>(Vec3(.5f, 2, 3), Vec3(side * (kBoard.x / 2 + .22f), 1, 0));
        solids.add<BoxCollider>(Vec3(3, 2, .5f), Vec3(0, 1, side * (kBoard.z / 2 + .22f)));
    }
}

susuage::Sausage_SlicedSausage& add_sausage(Object& board, float z) {
    auto& whole = board.add_child("Sausage").add<susuage::Sausage_SlicedSausage>();
    // The sideways push leans away from the other sausage: z = .12 gives -34 to 466, and z = -.12
    // gives -466 to 34.
    whole.myForceMin = {650, 900, z * 1800 - 250};
    whole.myForceMax = {1250, 1300, z * 1800 + 250};
    const SharedModel slice = slice_model();
    for (int i = 0; i < kChops; ++i) {
        Object& piece = add_model(whole.object(), "Slice", {{kFirstSliceX - i * kThickness, kWidth / 2, z}}, slice);
        piece.layer = kUntouchableLayer;
        // Slightly thinner than the slice, so that a freed piece does not begin in contact with
        // its neighbours.
        piece.add<BoxCollider>(Vec3(kThickness * .96f, kWidth * .9f, kWidth * .9f));
        // The sausage holds together until the knife comes.
        RigidBody& body = add_kinematic_body(piece);
        body.bounce = .25f;
        when(
            piece, [&whole, i] { return whole.i > i; },
            [&body, i] {
                body.kinematic = false;
                // Successive slices turn by -1, 0 and 1 about the upright axis, so they do not all
                // tumble alike.
                body.angular_velocity = {0, i % 3 - 1.f, -7};
            });
        // Pieces must be added from right to left, in the order they are cut, so that the list's
        // index agrees with `i` above.
        whole.slicedPieces.push_back(piece);
    }
    // A child of the first slice, so the rounded end falls with it; the extra collider gives that
    // end a body too.
    Object& tip = add_model(whole.slicedPieces.front(), "End", {{kThickness * .4f, 0, 0}}, end_model(1));
    tip.parent()->add<BoxCollider>(Vec3(kWidth * .55f), Vec3(kThickness, 0, 0));
    // What is left after the last chop. It is not in slicedPieces and has no body, so it stays on
    // the board.
    const Vec3 stub{kFirstSliceX - kChops * kThickness, kWidth / 2, z};
    add_model(whole.object(), "Stub", {stub}, slice_model().add(end_model(-1), at(-kThickness * .4f, 0, 0)));
    return whole;
}

Knife& add_knife(const Diner& diner, Object& board) {
    // The blade starts at x = .08, the joint between the first two slices. Seven steps of -.08
    // bring it to -.48, where the eighth slice meets the stub.
    const Vec3 start{kFirstSliceX - kThickness / 2, kKnifeRaised, 0};
    Object& object = add_model(board, "Knife", {start},
                               Model().add(knife(.95f), at(0, .15f, .32f).roll(90).pitch(-90).scale(1.45f, 1, 1)));
    // Down to the sausages, since a child taps those as readily as the knife.
    object.add<BoxCollider>(Vec3(.6f, .6f, 1), Vec3(0, .03f, -.12f)).as_trigger();
    auto& chopper = object.add<Knife>();
    chopper.yInitialPos = kKnifeRaised;
    chopper.xCurrent = start.x;
    chopper.xIncrement = -kThickness;
    chopper.totalCount = kChops;
    hint_tap(diner.ui.hints, {object, kUp * .12f * diner.unit}).shown_while([&chopper] { return chopper.canMove; });
    return chopper;
}

}  // namespace

void add_slicing(const Diner& diner, OnePotManager& manager) {
    // A narrower screen steps back, to keep the board's handle in the picture.
    manager.cam_sausageSlicePos =
        diner.add_station("BoardView", {kBoardPlace + Vec3(-.05f, .24f, 0), 1.72f + .22f * narrowness(16.f / 9), 33});
    Object& set = diner.stage.add_child("Slicing", {kBoardPlace, {0, kBoardTurn, 0}}).hide();
    add_standing(set, "Board", {}, chopping_board(kBoard, 0xA5DDFF));
    // Physics works in world units, so the pull is scaled by diner.unit like the rest of the
    // stage.
    set.add<PhysicsSettings>().gravity = {0, -6 * diner.unit, 0};
    Object& board = set.add_child("BoardTop", {kUp * kBoardHeight});
    add_solids(board);

    auto& holder = set.add<susuage::Sausage_SlicePortion>();
    Knife& chopper = add_knife(diner, board);
    chopper.manager = set;
    chopper._slicedSausage = add_sausage(board, -.12f);
    // The knife lies across both sausages, so the second follows the first.
    every_step(set, [&chopper, &second = add_sausage(board, .12f), &chop = diner.add_effect(effects::stem_pop)] {
        // At most one cut a step, until the counts agree. The captures are initialised once, when
        // the function is registered, so the second sausage is built a single time.
        if (second.i == chopper.count) return;
        second.Sliced();
        play_effect(chop);
    });
    // add_frying sets _fryingVegiesPortion only after this function has returned, so the pointer
    // is read inside the condition rather than captured here.
    diner.cheer_when(kBoardPlace + kUp * .2f, [&manager] { return manager._fryingVegiesPortion->object().is_shown(); });

    holder._knifeSausageSlice = chopper;
    holder._manager = manager.object();
    holder.methodToCall = "SausageSliceDoneE";
    manager._sausageSlicePortion = holder;
}
