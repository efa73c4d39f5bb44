/*
 * Plays a candy apple level of a given number: stems off, sticks in, two melts with a dip each,
 * faces, plate, sprinkles and the celebration, then home. All three apples pass one stage before
 * the next begins. Many steps end on a condition that counts messages or sounds over the whole
 * play, so stages cannot be reordered or repeated without changing those counts. Two watches, one
 * over the level and one set up for the celebration, look at what stays in view while the camera
 * moves.
 */
#include "games/candy/apple.h"
#include "games/candy/stem_remover.h"
#include "tests/playtest/playthrough.h"
#include "tests/playtest/playthroughs/dough_kitchen.h"
#include "tests/playtest/playthroughs/end_show.h"
#include "tests/playtest/playthroughs/opening.h"
#include "tests/playtest/playthroughs/walls.h"

namespace {

constexpr int kApples = 3;

std::string apple(int index) { return "Apple" + std::to_string(index); }

void pull_stems(Player& player) {
    player.wait_until(appeared("StemPliers"));
    expect_dressing_uncut(player);
    // The pliers may be absent when this is looked at, so a missing pair reads as not touching a
    // stem.
    const Condition on_stem{"the pliers on a stem", [] {
                                const Object* pliers = Target("StemPliers").find();
                                return pliers && pliers->require<HC_StemRemover>().isCollided;
                            }};
    for (int pulled = 1; pulled <= kApples; ++pulled) {
        const Condition popped = player.traced("sound", "stem-pop", pulled);
        player.drag("StemPliers", "Stem", on_stem || popped);
        player.hold("StemPliers", popped);
        // Without this wait the contact with the stem just pulled could end the next drag before
        // the pliers reach another stem.
        player.wait_until(!on_stem);
    }
}

// Gives each apple something from the bar.
void hand_out(Player& player, const std::string& bar, int first, bool (*has_it)(const AppleCollider&)) {
    for (int i = 0; i < kApples; ++i) {
        // The test is a plain function pointer, so the lambdas passed in may capture nothing. The
        // apple is looked up at each check.
        const Condition given{apple(i) + " served",
                              [=] { return has_it(Target(apple(i)).find()->require<AppleCollider>()); }};
        player.drag(bar + std::to_string(first + i), apple(i), given);
    }
    player.tap(bar + "sDone", gone(bar + "sDone"));
}

void melt_and_dip(Player& player, int round, const std::string& which) {
    expect_dressing_uncut(player);
    // The sound is counted over the whole play, so the round number is the target: 1 for the first
    // melt, 2 for the second.
    player.tap("StoveKnob", player.traced("sound", "melting", round));
    player.wait(2.2f);
    player.look("melting");
    player.tap("StoveKnob", player.heard(which + "MeltItemTransferedE"));
    player.wait(1.2f);
    expect_dressing_uncut(player);
    for (int i : {1, 0, 2}) {
        const Condition dropped{apple(i) + " in the pot",
                                [=] { return !Target(apple(i)).find()->require<AppleCollider>().canMove; }};
        player.drag(apple(i), "PotParent" + which + "Melt", dropped);
        player.wait(1.4f);
        player.look("dipping");
    }
    player.wait_until(player.heard(which + "DipCount", kApples));
}

void play_candy(Player& player, int level, int sprinkle_taps) {
    // The plate, its apples, the chef and the party's props stay whole and out from under the buttons as the camera
    // rises from the plate to them and swings round them.
    const ClearOfShow party(player.device(), "Celebration",
                            {"Plate", apple(0), apple(1), apple(2), "Celebration/Chef", "PartyTable/Balloons",
                             "PartyTable/Gift", "PartyTable/Treats"});
    open_level(player, level);
    player.expects_hints = true;
    pull_stems(player);
    // Levels 4, 6 and 8 begin at stick 0, 1 and 2, so level 6 hands out sticks 1, 2 and 3.
    hand_out(player, "Stick", level / 2 - 2, [](const AppleCollider& it) { return it.strawAssigned; });

    player.tap("CandyBowl", player.traced("sound", "into-bowl"));
    player.look("pieces tumble");
    melt_and_dip(player, 1, "First");
    player.hold("CandyBox", player.heard("CanIntract", 3));
    melt_and_dip(player, 2, "Second");

    hand_out(player, "Face", 0, [](const AppleCollider& it) { return it._appleFaceChange->isAssigned; });
    // Levels 4, 6 and 8 take dish 0, 2 and 4.
    player.drag("Dish" + std::to_string(level - 4), "Plate", player.heard("PlateAssigned"));
    player.tap("PlateDone", gone("PlateDone"));

    for (int kind = 0; kind < 8; ++kind) player.tap("Sprinkles" + std::to_string(kind));
    // As fast as a finger can drum.
    for (int i = 0; i < sprinkle_taps; ++i) {
        // Each tap takes 0.12 s, so 12 taps last about 1.4 s and 100 about 12 s. The tile is
        // located anew each time, and a missing one throws below.
        const std::optional<Vec2> tile = Target("Sprinkles" + std::to_string(i % 3)).touch_point();
        for (auto kind : {TouchSample::Kind::Down, TouchSample::Kind::Up}) {
            player.device().touch(kind, 0, tile.value());
            player.wait(.06f);
        }
    }
    // Nothing of the apples, their sticks and bows above all, stands in front of the balloons or the gifts.
    const SeenPast party_props(player.device(), {"PartyTable/Balloons", "PartyTable/Gift"},
                               {apple(0), apple(1), apple(2)});
    // The watch above is set up before this tap, so the first moments of the celebration are
    // covered.
    player.tap("SprinklesDone", appeared("Celebration"));
    // The camera swings from one side to the other and back in 10 s.
    watch_the_chef(player, "Celebration/Chef", 10);
    player.look("end show");
    player.tap("ShowDone", gone("ShowDone"));
    // And on through the popup, which shows over the swing.
    watch_the_chef(player, "Celebration/Chef", 10);
    player.tap("Home", at_hub());

    for (const char* step :
         {"AllStemRemovedE", "FirstMeltItemTransferedE", "SecondMeltItemTransferedE", "PlateAssigned"}) {
        player.expect_times("message", step, 1);
    }
    for (const char* report : {"StrawAssigned", "FirstDipCount", "SecondDipCount", "FaceAssignedCount"}) {
        // One report for each apple: fewer means one was missed, more that one was counted twice.
        player.expect_times("message", report, kApples);
    }
    player.expect_times("message", "CanIntract", 4);
    player.expect_times("analytics", "LevelProgression Completed Level" + std::to_string(level), 1);
}

const Playthrough kWhite("candy-white", [](Player& player) { play_candy(player, 4, 12); });
const Playthrough kPumpkin("candy-pumpkin", [](Player& player) { play_candy(player, 6, 12); });
// More than 300 sprinkles, for the benchmark.
const Playthrough kBlue("candy-blue", [](Player& player) { play_candy(player, 8, 100); });

}  // namespace
