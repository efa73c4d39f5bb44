#include "tests/playtest/playthrough.h"
#include "tests/playtest/playthroughs/dough_kitchen.h"
#include "tests/playtest/playthroughs/end_show.h"
#include "tests/playtest/playthroughs/opening.h"

namespace {

void play_bread(Player& player) {
    const MatsWatched mats(0);  // the counter's top
    const HangingsWatched hangings;
    open_bread(player);
    player.expects_hints = true;
    pour_ingredients(player, {"Flour", "Salt", "Yeast"});
    run_mixer(player, "Mixer", "BowlDoughMade");
    player.wait(2);
    player.look("rising");
    player.wait_until(player.traced("log", "DoughRisen"));
    player.look("risen");
    visit_moulds(player, "OilSpray", 6);
    expect_dressing_uncut(player);
    player.swipe("LoafPan", {0, 90}, player.heard("StartBakingE"));
    player.wait(2.5f);
    // The oven's face stays whole below the bar while the loaf bakes.
    watch_beneath(player, "Oven", "BakingBar", 1.5f);
    player.look("baking");
    player.wait_until(player.traced("log", "GameplayEnd"));
    player.wait(1);
    player.look("end show");
    expect_dressing_uncut(player);
    // The chef in the corner shows down to her apron's hem, which stays clear of the bottom of the screen.
    player.expect(clear_above_bottom("Cheer/Chef/Picture", 12));

    for (const char* step : {"AllIngredientsTransfered", "BowlDoughMade", "OilSprayedE", "StartBakingE"}) {
        player.expect_times("message", step, 1);
    }
    player.expect_times("message", "CanIntract", 6);
    // Both ways home.
    if (player.is_impatient()) return player.tap("Home", at_hub());
    player.expects_hints = false;
    player.tap("PauseButton", touchable("PauseHome"));
    player.tap("PauseHome", at_hub());
}

const Playthrough kBread("bread", play_bread);

}  // namespace
