/*
 * Takes the player from the menus to the hub, and from there to a level, the bakery or the bread
 * scene. open_hub comes first on each of these ways and skips the menu buttons if the hub is
 * already up. The ways to a level and to the bread end by forgetting the trace, so a playthrough's
 * counts start at zero. Where one tap too many would do harm, tap_once sends its touches straight
 * to the device.
 */
#include "tests/playtest/playthroughs/opening.h"

#include "engine/engine.h"

namespace {

constexpr int kMostPageTurns = 12;
constexpr float kSlideSeconds = 0.4f;

std::string card_name(int level) { return "Level" + std::to_string(level); }

void tap_once(Player& player, const Target& what) {
    for (auto kind : {TouchSample::Kind::Down, TouchSample::Kind::Up}) {
        player.device().touch(kind, 0, what.place().value());
        player.wait(0.05f);
    }
}

}  // namespace

Condition at_hub() { return scene_is("Cake_SelectionScreen"); }

void open_hub(Player& player) {
    if (!at_hub().holds()) {
        player.tap("ConsentYes", scene_is("MainMenu"));
        player.tap("Play", shown("Loading") || at_hub());
        player.wait_until(at_hub());
    }
    // The hand appears when the cards have slid to the last page.
    player.wait_until(hint_showing());
}

void find_card(Player& player, int level) {
    const Target card = card_name(level);
    std::string last_arrow;
    for (int turns = 0; turns < kMostPageTurns; ++turns) {
        const Object& object = *card.find();
        if (object.world_scale().x > 0.99f) return;
        const std::string arrow = object.position().x < 0 ? "LeftArrow" : "RightArrow";
        // last_arrow changes only in this branch, so it keeps the direction first taken. After
        // LeftArrow, a card that was jumped over asks for RightArrow, and each turn that way is a
        // single tap.
        if (last_arrow.empty() || arrow == last_arrow) {
            player.tap(last_arrow = arrow);
        } else {
            // Even an impatient child must turn just one page to reach a card that double taps jump over.
            tap_once(player, arrow);
        }
        player.wait(kSlideSeconds);
    }
    throw std::runtime_error("no page of the hub shows " + card.name());
}

void open_level(Player& player, int level) {
    open_hub(player);
    find_card(player, level);
    player.forget_trace();
    player.tap(card_name(level), shown("Loading") || !at_hub());
    player.wait_until(!at_hub());
    player.expect_times("analytics", "LevelProgression Started " + card_name(level), 1);
    player.forget_trace();
}

void open_bakery(Player& player) {
    open_hub(player);
    player.tap("HubBakery", scene_is("SelectionScreen"));
}

void choose_in_bakery(Player& player, const Target& card) {
    player.wait_until(touchable(card));
    player.wait(2);
    player.look("bakery");
    // Worked out once as a share of the screen, so that an impatient player's second tap lands on
    // the same spot even if the first has already taken the card away.
    const Vec2 place = card.place().value() / screen_size();
    for (int taps = player.is_impatient() ? 2 : 1; taps > 0; --taps) tap_once(player, Target::at(place));
}

void open_bread(Player& player) {
    open_bakery(player);
    choose_in_bakery(player, "Bread");
    player.wait_until(scene_is("BreadMaking"));
    player.forget_trace();
}
