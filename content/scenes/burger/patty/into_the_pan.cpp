// Putting the balls of mince, or the steak, into the pan.
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/ui/motion.h"
#include "content/scenes/burger/patty/patty.h"
#include "engine/physics/ray_cast.h"
#include "games/burger/balls.h"
#include "games/burger/stove.h"
#include "games/common/moves.h"

namespace Burger {

namespace {

// A ball counts as over the pan beyond x = 1.07.
constexpr Vec3 kSourcePlace = on_counter(.975f), kPanPlace = on_counter(1.165f);
// The spots lie .037 to either side of the pan's middle, so two balls leave .012 between them and
// reach .068 out, well inside the pan's .092.
constexpr float kPanRadius = .092f, kBallRadius = .031f;

// On screens near 4:3, where props stand left of the bowl, it steps back and leans left to keep them whole.
StationView pan_view() {
    // Nothing changes until narrowness passes .85. At 1 the target has moved from 1.09 to 1.05 and
    // the distance has grown from .37 to .45.
    const float squareness = ramp(.85f, 1, narrowness(20.f / 9));
    return {on_counter(1.09f - .04f * squareness) + kUp * .03f, .37f + .08f * squareness, 34};
}

// The model is turned, not the object that holds it, so the children of the pan keep the counter's
// directions: the spots stay side by side along x.
Model turned_pan(float radius) { return frying_pan(radius).transform(at().turn(-30)); }

Template ball_template(const Burger_PattyManager& manager) {
    const std::array<SharedModel, 2> looks{mince_ball(Meat::Beef, kBallRadius), mince_ball(Meat::Chicken, kBallRadius)};
    // The models are built once and held by value, because this function has returned by the time
    // balls are made. The meat is read anew for each ball: the comparison gives index 1 for
    // chicken and 0 otherwise.
    return [looks, &manager](Object& parent) -> Object& {
        Object& object = parent.add_child("CarriedMince", {kSourcePlace + kUp * .05f});
        object.tag = "PattyInstance";
        object.layer = kUntouchableLayer;
        add_model(object, "Model", {}, looks.at(manager._pattyType == Meat::Chicken));
        auto& ball = object.add<Burger_PattyInstance>();
        ball.returningPosY = kCounter + .055f;
        ball.boxCollider = add_grip(object, Vec3(.016f));
        return object;
    };
}

void add_spot(Burger_PattyManager& manager, BallBowl& bowl, Object& heap, int index) {
    Object& object = manager.fryigPan->add_child("PanSpot" + std::to_string(index),
                                                 {{index ? .037f : -.037f, kPanRadius * kPanFloor, 0}});
    object.tag = "SmallPatty";
    auto& spot = object.add<Burger_SmallPatty>();
    // The zones are .045 wide and .074 apart, which leaves .029 between them. A ball's grip is
    // only .016 wide, so it cannot touch both at once.
    spot._boxCollider = make_drop_zone(object, {.045f, .3f, .2f});
    spot.hint = add_ring_marker(object, kUp * .002f, .029f);
    spot._bowlSmallPatty = bowl;
    spot.uncooked = add_minced(object, manager, [](Meat meat) { return mince_ball(meat, kBallRadius); }).hide();
    spot.uncooked->add<PopIn>();
    when_shown(spot.uncooked, [&bowl, &heap] {
        sounds().PlayEggDropSound();
        // The heap shrinks as balls appear in the pan: to .75 while the count is 1, and to nothing
        // at any other count.
        resize(heap, Vec3(bowl.smalldoughCount == 1 ? .75f : 0), .3f);
    });
    // The second spot's hint waits for a count of 1, so the player is led to the left spot first.
    hint_drag(bowl.hintSmallDough, {bowl.object(), kUp * .05f}, object).shown_while([&bowl, &spot, index] {
        return spot.hint->is_shown() && (index == 0 || bowl.smalldoughCount == 1);
    });
}

}  // namespace

void add_patty_balls(const Stage& stage, Burger_PattyManager& manager) {
    Object& object =
        add_standing(stage.root, "PattyBowl", {kSourcePlace}, mixing_bowl(kMinceBowlRadius, kMinceBowlColor));
    object.hide().add<BoxCollider>(Vec3(.13f, .07f, .13f), kUp * .035f);
    Object& heap = add_minced(object, manager, [](Meat meat) { return mince_heap(meat, .054f); });
    heap.set_local_position(kUp * .024f);
    when_shown(object, [&camera = stage.camera] { camera.set_pose(pan_view().pose()); });

    auto& bowl = object.add<Burger_BowlSmallPatty>();
    bowl.canInteract = true;
    bowl.smallDough = ball_template(manager);
    bowl.parent = stage.root;
    bowl.hintSmallDough = stage.ui.hints.add_child("MinceHint").hide();
    bowl._manager = manager;
    manager.pattyBowl = object;

    manager.fryigPan = add_standing(stage.root, "BallPan", {kPanPlace}, turned_pan(kPanRadius)).hide();
    // This has to come last: add_spot hangs its objects on fryigPan and its hints on
    // hintSmallDough, which are both set above.
    for (int index : {0, 1}) add_spot(manager, bowl, heap, index);
}

void add_raw_steak(const Stage& stage, Burger_PattyManager& manager) {
    // The steak's origin lies this far above its underside. The seat is raised by the same amount,
    // so a steak whose origin meets the seat's lies right on the pan's floor.
    constexpr float kMiddle = .01f;
    Object& dish = add_standing(stage.root, "SteakPlate", {kSourcePlace + Vec3(.015f, 0, 0)}, plate(.076f, 0xFFF0B8));
    manager.steakPlate = slides_in(dish.hide(), kOffLeft);
    when_shown(dish, [&camera = stage.camera, &view = stage.station(pan_view())] {
        glide_to_station(camera, view, .8f, Ease::InOutSine);
    });

    Object& pan = add_standing(stage.root, "SteakPan", {kPanPlace}, turned_pan(kSteakPanRadius));
    // add_frying attaches the switch to the grill to this pan, so the pan must be set before that
    // runs.
    manager.steakPan = slides_in(pan.hide(), kOffRight);
    Object& seat = pan.add_child("SteakSeat", {kUp * (kSteakPanRadius * kPanFloor + kMiddle)});
    seat.tag = "SteakParent";
    make_drop_zone(seat, {.04f, .3f, .3f});

    Object& object = dish.add_child("RawSteak", {kUp * (.004f + kMiddle)}).hide();
    add_cooking(object, raw_patty(Meat::Steak, kSteakWidth), cooked_patty(Meat::Steak, kSteakWidth),
                manager.matSteakFryig)
        .set_local_position(-kUp * kMiddle);
    add_grip(object, {kSteakWidth, .04f, .09f});
    auto& steak = object.add<Burger_SteakPeice>();
    // This is relative to the plate, so it stays right while the plate slides in.
    steak.returningPos = object.local_position();
    steak._manager = manager;
    steak.hintGO = hint_drag(stage.ui.hints, object, seat).hidden();
    manager.steakRaw = object;
}

}  // namespace Burger
