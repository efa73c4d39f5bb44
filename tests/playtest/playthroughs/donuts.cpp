/*
 * Plays the donut levels: the same batter and decoration each time, with an oven, a machine or a
 * fryer between them as the cook step passed in. The batter stage fills the piping bag, the cook
 * step ends with donuts on the plate, and the decoration works on the finished ones. Counts of
 * messages, sounds and log lines run on from stage to stage, so a replay has to clear the trace
 * first. Opening the level and going home stay outside the part that can be played again.
 */
#include "engine/render/camera.h"
#include "games/donut_bread/carried_donuts.h"
#include "games/donut_bread/cookers.h"
#include "games/donut_bread/fryer_tools.h"
#include "games/donut_bread/pouring_bowls.h"
#include "tests/playtest/playthrough.h"
#include "tests/playtest/playthroughs/dough_kitchen.h"
#include "tests/playtest/playthroughs/end_show.h"
#include "tests/playtest/playthroughs/opening.h"
#include "tests/playtest/playthroughs/steps.h"

namespace {

// Once the camera has come to rest at the station, the thing too, and a hand shows what to do there, the whole of the
// thing is in the picture: what waits for a finger, or lies on the way to it.
void expect_whole(Player& player, const std::string& station, const std::string& thing) {
    // Distance alone would pass while the camera is still gliding in or swinging past, so neither
    // it nor the thing may be tweening. A missing station or thing counts as not at rest, and the
    // wait goes on.
    const Condition at_rest{thing + " at rest in the view " + station, [station, thing] {
                                const Object* view = Target(station).find();
                                const Object* object = Target(thing).find();
                                const Object& camera = main_camera().object();
                                return view && object && glm::distance(camera.position(), view->position()) < 1e-3f &&
                                       !is_tweening(camera) && !is_tweening(*object);
                            }};
    player.wait_until(at_rest && hint_showing());
    player.expect(whole_in_picture(thing));
    expect_dressing_uncut(player);
}

void pour_bowl(Player& player, const std::string& bowl, const Target& target, const std::string& report) {
    player.drag(bowl, target,
                state_of<DonutBowl>(bowl, [](auto& it) { return it.isCollided; }) || player.heard(report));
    player.wait(bowl == "Butter" ? .8f : 2);
    player.look(bowl + " pours");
}

void make_batter(Player& player) {
    expect_whole(player, "AtBowl", "Butter");
    pour_bowl(player, "Butter", "AboveBowl", "ButterTransferd");
    player.tap("Egg", player.traced("sound", "egg-crack"));
    player.wait(1.2f);
    player.look("egg drops");
    run_mixer(player, "FirstMixer", "ButterEggBlended");
    pour_ingredients(player, {"Flour", "Sugar", "BakingPowder", "Milk"});
    run_mixer(player, "SecondMixer", "DonutMixtureBlended");
    pour_bowl(player, "BatterBowl", "EmptyBag", "MixtureTransferDone");
    player.wait_until(appeared("CookingPanel"));
    player.look("cooking panel");
    expect_once(player, {"ButterTransferd", "InitialIngredientsTransfered", "ButterEggBlended", "AddSugarMethod",
                         "AddBakingPowderMethod", "AddMilkMethod", "AllIngredientsTransfered", "DonutMixtureBlended",
                         "Pastry_In", "MixtureTransferDone"});
}

void run_timer(Player& player, const std::string& button, const std::string& sound) {
    player.tap(button, player.traced("sound", sound));
    player.wait(6);
    player.look("cooking");
    // The same button stops the machine; the step is done only once the switch itself reads as not
    // running.
    player.tap(button, state_of<MachineSwitch>(button, [](auto& it) { return !it.isMachineRunning; }));
}

void serve(Player& player) {
    int served = 0;
    // The tally grows with each donut, so the second drag waits for two lines in the log, not for
    // the one the first left.
    for (const char* donut : {"Donut0", "Donut4", "Donut2"}) {
        player.drag(donut, "Plate", player.traced("log", "Collide with plate", ++served));
    }
}

void bake_in_oven(Player& player) {
    visit_moulds(player, "OilSpray", 6);
    visit_moulds(player, "PipingBag", 6);
    {
        // The oven's view leans towards the tray, and stops short of the mat behind it on the counter's top.
        const MatsWatched mats(0);
        // The watch adds mats at counter height 0 to the dressing check that this call ends with,
        // and the block takes them off again before the door moves.
        expect_whole(player, "AtOven", "DonutTray");
    }
    // A swipe down opens the door and one up shuts it. The numbers count swings, so 1, 2 and 3
    // stand for open, shut and open again.
    player.swipe("OvenDoor", -kUpward, door_swung(player, 1));
    player.swipe("DonutTray", kUpward, player.heard("MuffinDonutTrayInAnimDone"));
    player.swipe("OvenDoor", kUpward, door_swung(player, 2));
    run_timer(player, "OvenSwitch", "stove");
    player.swipe("OvenDoor", -kUpward, door_swung(player, 3));
    player.swipe("DonutTray", -kUpward, player.heard("MuffinDonutTrayOutAnimDone"));
    serve(player);
    expect_once(player, {"OilSprayedE", "MuffinDonutTrayInAnimDone", "CameraMoveInOven", "CameraMoveOutOven",
                         "MuffinDonutTrayOutAnimDone"});
}

void bake_in_machine(Player& player) {
    // The lid goes the other way from the oven door: up opens it, and it stands open while the
    // moulds are filled and when the donuts are taken.
    player.swipe("MachineLid", kUpward, door_swung(player, 1));
    visit_moulds(player, "PipingBag", 5);
    player.swipe("MachineLid", -kUpward, door_swung(player, 2));
    run_timer(player, "MachineSwitch", "donut-machine");
    player.swipe("MachineLid", kUpward, door_swung(player, 3));
    serve(player);
    expect_once(player, {"DonutMachineBaking", "cameraRotateOnDonutMachine", "DonutDragEnableToPlate"});
}

// All four have fallen to the floor of the basket.
Condition donuts_in_oil() {
    return {"four donuts in the oil", [] {
                const auto donuts = find_all<Donut_Fryer_Plate>();
                // The count comes first because a test of all passes on an empty list. The limits
                // are in the basket's own space, so they hold wherever it stands or leans.
                return donuts.size() == 4 && std::ranges::all_of(donuts, [](const Component* donut) {
                           const Vec3 at = Target("Basket").find()->to_local(donut->object().position());
                           return std::abs(at.x) < 1.3f && std::abs(at.z) < 1 && at.y > -.05f && at.y < .4f;
                       });
            }};
}

void fry(Player& player) {
    visit_moulds(player, "PipingBag", 4);
    expect_whole(player, "AtFryer", "Basket");
    for (int donut = 1; donut <= 4; donut++) {
        // The egg made the first plop.
        player.tap("FrySpoon", player.traced("sound", "egg-drop", 1 + donut));
    }
    player.wait_until(player.traced("sound", "frying"));
    // No hint is asked for at this one tap; the flag goes back on at once for the steps that
    // follow.
    player.expects_hints = false;
    player.tap("Basket");
    player.expects_hints = true;
    player.wait(3);
    player.look("cooking");
    player.expect(donuts_in_oil());
    player.wait_until(shown("Plate"));
    expect_whole(player, "AtFryerPlate", "Basket");
    player.tap("Basket", state_of<Donut_Fryer>("Basket", [](auto& it) { return !it.animBool; }));
    for (const char* moment : {"basket tips", "donuts on plate"}) {
        player.wait(1.8f);
        player.look(moment);
    }
    expect_once(player, {"Ready_ForFry", "donutBakedNow"});
}

void decorate(Player& player, int level) {
    const auto item = [](const char* bar, int index) { return bar + std::to_string(index); };
    expect_dressing_uncut(player);
    for (int i = 0; i < 3; i++) {
        // The level shifts the choice and a step of 3 keeps the three apart: level 5 takes
        // flavours 5, 0 and 3, level 10 takes 2, 5 and 0.
        player.drag(item("Flavour", (level + i * 3) % 8), item("Finished", i), player.heard("ChangeTexture", i + 1));
    }
    player.tap("FlavoursDone", gone("FlavoursDone"));
    for (int i = 0; i < 3; i++) {
        player.drag(item("Topping", (level + i) % 5), item("Finished", i), player.heard("SprinklesDoneAppear", i + 1));
    }
    player.tap("ToppingsDone", gone("ToppingsDone"));
    for (int box : {(level + 1) % 6, level % 6}) player.tap(item("Box", box), shown(item("DonutBox", box)));
    expect_dressing_uncut(player);
    for (int i = 0; i < 3; i++) player.drag(item("Finished", i), "Boxes", shown(item("InBox/Finished", i)));
}

void play_donuts(Player& player, int level, void (*cook)(Player&)) {
    make_batter(player);
    cook(player);
    decorate(player, level);
    player.wait_until(shown("DonePopup"));
    // The view drifts there and back in 8 s.
    watch_the_chef(player, "Character/Chef", 8);
    player.look("end show");
    player.expect_times("analytics", "LevelProgression Completed Level" + std::to_string(level), 1);
}

Playthrough::Script donut_level(int level, void (*cook)(Player&), bool restarts = false) {
    // The level and the cook step are copied in, since the script runs after this function has
    // returned.
    return [=](Player& player) {
        open_level(player, level);
        player.expects_hints = true;
        play_donuts(player, level, cook);
        if (restarts) {
            player.tap("Restart", gone("DonePopup"));
            // Without this the second run would start with the counts of the first: the first
            // donut served would find its log line already there, and each message expected once
            // would be found twice.
            player.forget_trace();
            play_donuts(player, level, cook);
        }
        player.tap("Home", at_hub());
    };
}

const Playthrough kOven("donut-oven", donut_level(5, bake_in_oven));
const Playthrough kMachine("donut-machine", donut_level(7, bake_in_machine, true));
const Playthrough kFry("donut-fry", donut_level(10, fry));

}  // namespace
