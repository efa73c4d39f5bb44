/*
 * Plays the cake level from its opening to the hub in two stages, baking and then decorating, with
 * the wall and padlock helpers held by the outer function so that they outlast both.
 */
#include "tests/playtest/playthrough.h"
#include "tests/playtest/playthroughs/bakery.h"
#include "tests/playtest/playthroughs/cake_decoration.h"
#include "tests/playtest/playthroughs/opening.h"

namespace {

void bake_cake(Player& player) {
    open_level(player, 1);
    player.expects_hints = true;
    const WholeOrOut dressing = dressing_whole_or_out(player);
    melt_chocolate(player);
    crack_eggs(player, "Milk");
    int poured = 0;
    for (std::string container : {"Milk", "Sugar", "Butter"}) {
        player.drag(container, "AboveBowl", in_view(container + "Bar"));
        // Sounds are counted over the whole play, so the target climbs with each container: 1 for
        // milk, 2 for sugar, 3 for butter.
        player.hold(container, player.heard("PlayDoneEffectSound", ++poured));
    }
    sift_and_whisk(player);
    player.drag("MixingBowl", "Tin", appeared("TinBatter"));
    player.wait(2.5f);
    player.look("batter pours");
    bake_in_oven(player, "bakingPan");
    arrive_at_table(player, "Frosting");
    player.expect_times("message", "CanIntract", 4);
    player.expect_times("message", "GetControl", 3);
}

void play_cake(Player& player) {
    const ClearOfWall clear = clear_of_party_wall(player);
    const NoPadlock all_free(player.device());
    bake_cake(player);
    decorate_cake(player);
}

const Playthrough kCake("cake", play_cake);

}  // namespace
