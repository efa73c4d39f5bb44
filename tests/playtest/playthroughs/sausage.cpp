/*
 * Cooks the dishes of levels 11 and 12 from the hub to the finished plate and back. Steps act on a
 * tool and wait for a log line, a sound or an object that shows the game has moved on, with checks
 * between them that the scenery is whole. Both dishes share the fries and the serving. open_level
 * forgets the trace just before the cooking, so the numbered waits and the final counts cover one
 * dish alone.
 */
#include "engine/render/camera.h"
#include "tests/playtest/playthrough.h"
#include "tests/playtest/playthroughs/dough_kitchen.h"
#include "tests/playtest/playthroughs/end_show.h"
#include "tests/playtest/playthroughs/opening.h"
#include "tests/playtest/playthroughs/steps.h"

namespace {

void glance(Player& player, float after, const std::string& name) {
    player.wait(after);
    player.look(name);
}

// The sandwich's drag tools take touches whenever they are shown and in view, so the scene keeps each out of reach
// until its turn.
void expect_out_of_reach(const Player& player, std::initializer_list<const char*> tools) {
    for (const char* tool : tools) player.expect(!touchable(tool));
}

// The kitchen's props stand on a stage that each dish scales to its own world. A prop nearer a side than this, in
// pixels of the canvas, looks cut off to a child even when it is whole.
constexpr float kEdgeMargin = 32;

void expect_counter_dressing_uncut(Player& player) {
    // The stage's scale is read afresh on each call, so one check serves both dishes though each
    // has its own scale.
    expect_dressing_uncut(player, Target("Stage").find()->world_scale().x, kEdgeMargin);
    player.expect(handle_clear_of_dressing("Stove/Pan") && handle_clear_of_dressing("Basket"));
}

// The empty trivet beside the oven is seen whole, or not at all.
void expect_oven_dressing_uncut(Player& player) {
    expect_counter_dressing_uncut(player);
    player.expect(whole_or_out_of_picture("Baking/Trivet"));
}

// The stove must already be burning: the knob is tapped here to put it out, and StoveIgnited is
// expected exactly once since the level opened, so the caller lights it one time and no more. The
// fries' button must be gone before the knob has its turn.
void make_fries_and_switch_off(Player& player) {
    expect_counter_dressing_uncut(player);
    player.hold("Basket", appeared("FriesDone"));
    player.tap("FriesDone", gone("FriesDone"));
    glance(player, 2, "switch off");
    expect_counter_dressing_uncut(player);
    player.tap("StoveKnob", player.heard("StoveSwitchedOff"));
    expect_once(player, {"StoveIgnited", "FriesMade", "StoveSwitchedOff"});
}

// The camera stays where it is while the finished dish is shown, and one sound is heard.
void serve(Player& player, const char* sound) {
    // Taken before the wait for Done, so the camera must have come to rest by the time serve is
    // called. A later shift of 0.01 fails the checks below, while 0.0005 passes. Only the position
    // is compared, not the angle, and having no main camera counts as a failure.
    const Vec3 view = find_main_camera()->object().position();
    const Condition camera_stays{"the camera where it was", [view] {
                                     const Camera* camera = find_main_camera();
                                     return camera && glm::distance(camera->object().position(), view) < 1e-3f;
                                 }};
    player.wait_until(appeared("Done"));
    glance(player, 1, "the dish");
    expect_counter_dressing_uncut(player);
    player.expect(camera_stays);
    player.tap("Done", appeared("DonePopup"));
    player.expect(camera_stays);
    player.expect_times("log", "GameplayEnd", 1);
    player.expect_times("sound", sound, 1);
    player.expect_times("sound", "final-done", 0);
    player.tap("DonePopup/Home", at_hub());
}

void play_sandwich(Player& player) {
    open_level(player, 11);
    player.expects_hints = true;
    glance(player, 2.2f, "loaf");
    expect_out_of_reach(player, {"ButterBowl", "FirstSausage", "SecondSausage", "BunSausage", "Ketchup", "Mustard"});
    expect_counter_dressing_uncut(player);
    // A short stroke leaves the knife half way, and the hand shows the rest of the way.
    player.swipe("Knife", {-520, 0});
    player.wait_until(hint_showing());
    glance(player, .3f, "knife half way");
    player.swipe("Knife", {-520, 0}, player.heard("BunSliced"));
    expect_counter_dressing_uncut(player);
    player.drag("ButterBowl", "Pan", player.heard("PlayAnimE"));
    glance(player, .5f, "butter drops");
    // ButterBowl has had its turn and leaves the list. The sausages are still barred, as the stove
    // is not lit yet.
    expect_out_of_reach(player, {"FirstSausage", "SecondSausage", "BunSausage", "Ketchup", "Mustard"});
    player.tap("StoveKnob", player.heard("StoveIgnited"));
    glance(player, 2, "butter melts");
    player.drag("FirstSausage", "Pan", player.heard("SausageTransferedToPan", 1));
    // Both sausages log the same message, so the number matters: a wait for a first entry would
    // already be met by the other sausage.
    player.drag("SecondSausage", "Pan", player.heard("SausageTransferedToPan", 2));
    // The sausages are barred again while they lie in the pan, and must be within reach once the
    // fries are made and the stove is off.
    expect_out_of_reach(player, {"FirstSausage", "SecondSausage", "BunSausage", "Ketchup", "Mustard"});
    make_fries_and_switch_off(player);
    const Target plate = Target("PlateCollider").offset({-.5f, -.9f, 0});
    expect_counter_dressing_uncut(player);
    player.drag("FirstSausage", plate, player.heard("SausageTransferedToPlate", 1));
    player.drag("SecondSausage", plate, player.heard("SausageTransferedToPlate", 2));
    expect_out_of_reach(player, {"Ketchup", "Mustard"});

    expect_counter_dressing_uncut(player);
    player.drag("BunSausage", Target("BunCollider").offset({0, -.8f, 0}), player.heard("SausageTransferedToBunE"));
    for (int i = 0; i < 5; ++i) {
        // Checked before each of the five pieces, since the bottles must wait for the bun's top
        // however many vegetables are laid.
        expect_out_of_reach(player, {"Ketchup", "Mustard"});
        player.tap("Vegetables" + std::to_string(i), appeared("Vegetable" + std::to_string(i)));
    }
    player.tap("BunTop", appeared("Ketchup"));
    expect_counter_dressing_uncut(player);
    expect_out_of_reach(player, {"Mustard"});
    int squeezed = 0;
    for (const char* bottle : {"Ketchup", "Mustard"}) {
        player.drag(bottle, Target("Bun").offset({0, .4f, 0}), player.traced("sound", "sauce-squeeze", ++squeezed));
        glance(player, .3f, "sauce");
    }
    serve(player, "good-job");
    expect_once(player, {"BunSliced", "StartFriesPortionE", "StartSausageToBunPortionE", "SausageTransferedToBunE",
                         "BunTopPiecePlaced", "KetchupTransfered", "MustardTransfered"});
    player.expect_times("log", "AllVegiesAssigned", 1);
}

// The door's swings are counted from the level's opening: the first opens it, the second shuts it
// and the third opens it again after baking. Another swing earlier in the dish would let these
// waits hold too soon.
void bake(Player& player) {
    expect_oven_dressing_uncut(player);
    player.swipe("OvenDoor", kDownward, door_swung(player, 1));
    player.tap("Tray", player.heard("NowDoorClose"));
    player.swipe("OvenDoor", -kDownward, door_swung(player, 2));
    expect_oven_dressing_uncut(player);
    player.tap("OvenSwitch", player.heard("DoorCloseNowBaking"));
    glance(player, 3, "baking");
    // The oven's face stays whole below the timer while the dish bakes.
    watch_beneath(player, "Baking/Oven", "OvenTimer", 4.5f);
    player.look("nearly baked");
    expect_oven_dressing_uncut(player);
    player.tap("OvenSwitch", player.heard("NowDoorOpenAgain"));
    player.swipe("OvenDoor", kDownward, door_swung(player, 3));
    player.tap("Tray", player.heard("OvenDoorClosed"));
    expect_once(player, {"EnterBakingPan", "CanStartOven", "SwitchOffOven", "SausageAndVegiesBakedE"});
}

void play_one_pot(Player& player) {
    open_level(player, 12);
    player.expects_hints = true;
    player.wait(2);
    expect_counter_dressing_uncut(player);
    player.shake("FirstSausage", appeared("GrillDone"));
    player.tap("GrillDone", gone("GrillDone"));
    expect_counter_dressing_uncut(player);
    // Each of these eight taps waits for its own pop, the third for three pops in the trace, so a
    // tap that cuts nothing is noticed. The ninth waits for the end of the slicing instead.
    for (int chop = 1; chop <= 8; ++chop) player.tap("Knife", player.traced("sound", "stem-pop", chop));
    player.tap("Knife", player.heard("SlicedDone"));

    expect_counter_dressing_uncut(player);
    player.hold("Oil", appeared("Salt"));
    // OilTransfered is awaited here and not at the oil, whose own hold ends as soon as the salt
    // appears.
    player.hold("Salt", player.heard("OilTransfered"));
    player.tap("VegetableBowl", player.traced("sound", "into-bowl"));
    expect_counter_dressing_uncut(player);
    player.tap("StoveKnob", player.heard("StoveIgnited"));
    glance(player, 2, "frying");
    make_fries_and_switch_off(player);

    expect_counter_dressing_uncut(player);
    player.drag_and_rub("SprayCan", Target("EmptyTray").offset({4, 3, 0}), {50, 0}, player.heard("OilGreased"));
    player.wait_until(player.heard("BakingTrayGreased"));
    glance(player, 1.5f, "tray filled");
    // Counted only now that the tray is greased and filled, so that a repeat logged after the
    // rubbing would show too.
    player.expect_times("log", "OilGreased", 1);
    expect_once(player, {"SausageGrillDoneE", "SausageSliceDoneE", "OilTransfered", "VegiesTransfered"});
    bake(player);
    serve(player, "well-done-tap");
}

const Playthrough kSandwich("sandwich", play_sandwich);
const Playthrough kOnePot("one-pot", play_one_pot);

}  // namespace
