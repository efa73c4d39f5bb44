// From launch to the hub, by every button and popup on the way.
#include "shell/my_constants.h"
#include "tests/playtest/playthroughs/opening.h"

namespace {

Condition opened(const Player& player, const std::string& address) {
    return player.traced("log", "Open link " + address);
}

void put_off_consent_and_quit(Player& player) {
    player.tap("ConsentLater", scene_is("MainMenu"));
    player.tap("Exit", shown("ExitPopup"));
    player.tap("ExitNo", gone("ExitPopup"));
    player.tap("Exit", shown("ExitPopup"));
    player.tap("ExitYes", {"a second launch", [&player] { return player.device().launches() == 2; }});
}

void refuse_consent(Player& player) {
    player.expect(shown("ConsentDialog"));
    player.tap("ConsentPrivacy", opened(player, MyConstants::PRIVACY));
    player.tap("ConsentNo", scene_is("MainMenu"));
}

void follow_links(Player& player) {
    player.forget_trace();
    player.tap("Rate", opened(player, MyConstants::RATE_URL));
    player.tap("MoreGames", opened(player, MyConstants::MORE_GAMES));
    player.tap("Privacy", opened(player, MyConstants::PRIVACY));
}

void browse_hub(Player& player) {
    open_hub(player);
    player.expect_times("analytics", "MainMenuEvents ButtonClick Play", 1);
    for (int level = 13; level >= 1; --level) {
        find_card(player, level);
        player.expect(touchable("Level" + std::to_string(level)));
    }
    find_card(player, 13);
    player.tap("HubHome", scene_is("MainMenu"));
}

void play_menus(Player& player) {
    put_off_consent_and_quit(player);
    refuse_consent(player);
    follow_links(player);
    browse_hub(player);
    open_hub(player);
    player.wait(0.5f);
    player.look("hub");
}

const Playthrough kMenus("menus", play_menus);

}  // namespace
