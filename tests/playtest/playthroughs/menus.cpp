// From launch to the hub, by every button and popup on the way.
#include "shell/my_constants.h"
#include "tests/playtest/playthroughs/opening.h"

namespace {

Condition opened(const Player& player, const std::string& address) {
    return player.traced("log", "Open link " + address);
}

// Exit is tapped twice: No must only close the popup, so that Exit can bring it up again, and Yes
// must end the run, seen by the device's launch count reaching 2. The order matters, as
// refuse_consent expects the put-off dialog to be back on this second launch.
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

// Each link taps once, and the privacy policy not at all.
void follow_links(Player& player) {
    const std::pair<const char*, const char*> links[] = {
        {"Rate", MyConstants::RATE_URL}, {"MoreGames", MyConstants::MORE_GAMES}, {"Privacy", MyConstants::PRIVACY}};
    for (const auto& [button, address] : links) {
        // refuse_consent has already traced the privacy address, so without this the Privacy tap's
        // condition would hold from that old entry. It also starts the sound count at zero for
        // each link.
        player.forget_trace();
        player.tap(button, opened(player, address));
        if (!player.is_impatient()) player.expect_times("sound", "button-tap", button == links[2].first ? 0 : 1);
    }
}

void browse_hub(Player& player) {
    open_hub(player);
    // Counts since follow_links last forgot the trace, so this must come before play_menus opens
    // the hub a second time.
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
