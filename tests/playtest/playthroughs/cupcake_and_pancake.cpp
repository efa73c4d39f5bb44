/*
 * Plays two levels, cupcakes and pancakes, from opening to hub, then checks how often the game's
 * messages were sent. Both mix a batter with shared kitchen steps, cook it, dress the result from
 * the side bars and hand over to the same ending. Messages and log lines pile up over the play, so
 * the closing counts cover the entire level and only hold after the steps before them have run.
 */
#include "tests/playtest/playthrough.h"
#include "tests/playtest/playthroughs/bakery.h"
#include "tests/playtest/playthroughs/dough_kitchen.h"
#include "tests/playtest/playthroughs/end_show.h"
#include "tests/playtest/playthroughs/opening.h"
#include "tests/playtest/playthroughs/steps.h"

namespace {

const std::vector<std::string> kCups{"Cup1", "Cup2", "Cup3", "Cup4"};

Condition dropped_on(Player& player, const std::string& food) {
    const std::string line = food + " changeCupCalled";
    // The target is one more than the lines already logged, so it must be made before the drop.
    // With two lines logged for a food, the third ends the drag.
    return player.traced("log", line, player.device().times_traced("log", line) + 1);
}

void cover_cups(Player& player, const std::string& bar, int items) {
    for (size_t i = 0; i < kCups.size(); ++i) {
        // Steps of five wrap within the bar: with 8 items the cups get 0, 5, 2 and 7, with 4 items
        // 0 to 3 in turn, with 3 items 0, 2, 1 and 0 again.
        player.drag(bar + std::to_string(i * 5 % items), Target(kCups[i]), dropped_on(player, kCups[i]));
    }
}

void serve(Player& player, const std::string& level) {
    player.tap("Done", player.traced("sound", "good-job"));
    player.wait(4);
    player.look("end show");
    watch_the_chef(player, "Character/Chef", 7);
    player.wait_until(shown("Home"));
    player.tap("Home", at_hub());
    // The completion is checked after the return to the hub, and must have been reported just
    // once.
    player.expect_times("analytics", "LevelProgression Completed " + level, 1);
}

void play_cupcake(Player& player) {
    const ClearOfWall clear = clear_of_party_wall(player);
    const NoPadlock all_free(player.device());
    open_level(player, 2);
    player.expects_hints = true;
    const WholeOrOut dressing = dressing_whole_or_out(player);
    player.hold("SugarBox", player.traced("sound", "step-done"));
    melt_chocolate(player);
    crack_eggs(player, "Sieve");
    sift_and_whisk(player);
    {
        // No hint shows while the batter pours, and a wide picture reaches the tray's dressing.
        const WholeOrOut pouring(player.device(), {"MixingDressing", "TrayDressing"}, true);
        player.drag("MixingBowl", "PastryBag", appeared("BagBatter"));
        player.wait(3);
        player.look("batter pours");
    }
    // The tray's views reach far left on a wide screen, where the wall's shelves hang: none under the corner buttons.
    const Condition shelves_clear = clear_of_corner_buttons({"Shelf"});
    for (size_t i = 0; i < kCups.size(); ++i) {
        // A liner let go early may land in another cup, and the fourth sends the bar away.
        player.drag("Liner" + std::to_string(i * 5 % 8), kCups[i], shown(kCups[i] + "/Variant"));
        // The condition reads the camera at the moment of the check, so one made before the first
        // liner is dragged serves both this view and the one where the cups are filled.
        if (i == 0) player.expect(shelves_clear);
    }
    for (const std::string& cup : kCups) {
        player.hold("PastryBag", shown(cup + "/FullCup"));
        if (cup == kCups.front()) player.expect(shelves_clear);
    }
    bake_in_oven(player, "CupcakeTray");
    arrive_at_table(player, "Cream");

    cover_cups(player, "Cream", 8);
    player.tap("Next", shown("Fruit0"));
    cover_cups(player, "Fruit", 4);
    player.tap("Next", shown("Topper0"));
    cover_cups(player, "Topper", 3);
    serve(player, "Level2");
    player.expect_times("message", "CamFryingPanE", 1);
    player.expect_times("message", "GetControlByPastryBag", 1);
    player.expect_times("message", "GetControl", 4);
}

void play_pancake(Player& player) {
    const ClearOfWall clear = clear_of_party_wall(player);
    const NoPadlock all_free(player.device());
    open_level(player, 3);
    player.expects_hints = true;
    const WholeOrOut dressing = dressing_whole_or_out(player);
    player.hold("SugarBox", player.traced("sound", "step-done"));
    {
        // No hint shows while the milk or the batter pours, and those views come near the mixing place's dressing.
        const WholeOrOut pouring(player.device(), {"MixingDressing"}, true);
        player.drag("MilkBox", "AboveBowl", player.traced("sound", "liquid-pour"));
        player.wait(3);
        player.look("milk pours");
    }
    crack_eggs(player, "Sieve");
    sift_and_whisk(player);
    {
        const WholeOrOut pouring(player.device(), {"MixingDressing"}, true);
        player.drag("MixingBowl", "Pan", appeared("PanBatter"));
        player.wait(3);
        player.look("batter pours");
    }
    player.tap("StoveKnob", player.traced("sound", "stove"));
    player.wait(5.6f);
    player.look("tossed");
    player.tap("StoveKnob", player.heard("CakeBaked"));
    arrive_at_table(player, "Syrup");

    for (const char* syrup : {"Syrup0", "Syrup1", "Syrup2"}) {
        // All three syrups land on one food, so each needs a fresh log line; a fixed count of 1
        // would let the later drags end at once.
        player.drag(syrup, "Pancakes", dropped_on(player, "PancakePan"));
    }
    player.tap("Next");
    player.tap("Previous");
    serve(player, "Level3");
    expect_once(player, {"CamFryingPan", "StartBaking", "CakeBaked"});
}

const Playthrough kCupcake("cupcake", play_cupcake);
const Playthrough kPancake("pancake", play_pancake);

}  // namespace
