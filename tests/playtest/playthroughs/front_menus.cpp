// Every scene beside the hub: into each dish, out by its settings panel, and through its front menu back in.
#include "engine/audio/audio_source.h"
#include "shell/my_constants.h"
#include "shell/my_utils.h"
#include "shell/scene_names.h"
#include "tests/playtest/playthroughs/opening.h"

namespace {

// Waited after a scene has come up, before its tunes are counted and its picture is taken.
constexpr float kFadeSeconds = 2;

// Keeps the pointer and not a copy of the text, so the key must outlive the condition, as a
// constant does.
Condition switched_on(const char* key) {
    return {std::string(key) + " on", [key] { return MyUtils::GetBool(key); }};
}

// The count must match exactly: with 1, silence fails and so do two tunes at once, as when the
// last scene's plays on.
Condition tunes_playing(int count) {
    return {std::to_string(count) + " tunes", [count] {
                return std::ranges::count_if(playing_sources(), [](AudioSource& s) { return s.is_music; }) == count;
            }};
}

// Pages a whole width away would peek in at the edges of a wide screen.
Condition one_page_in_view() {
    return {"one page in view", [] {
                int pages = 0;
                // The search ends at the second page, since two already settle it, so `pages`
                // never goes past 2. No page at all fails as well.
                find_object_if([&pages](Object& object) { return (pages += object.name == "Page") > 1; });
                return pages == 1;
            }};
}

Condition variant_is(int variant) {
    return {"variant " + std::to_string(variant), [variant] { return MyConstants::CATEGORY_INT == variant; }};
}

// Each way into a scene ends here, so each checks that one tune plays. That holds only while the
// music is switched on.
void arrive(Player& player, const std::string& scene) {
    player.wait_until(scene_is(scene));
    player.wait(kFadeSeconds);
    player.expect(tunes_playing(1));
    player.look(scene);
}

// The music must be on at the start and is on again at the end, which the tune counts of later
// arrivals need.
void work_music_switch(Player& player, const Target& button) {
    player.tap(button, !switched_on(MyConstants::KEY_SOUND));
    player.expect(tunes_playing(0));
    player.tap(button, switched_on(MyConstants::KEY_SOUND));
    player.expect(tunes_playing(1));
}

// One tap sound for each press, or none where the menu plays none. The impatient child presses more than once.
void expect_taps(const Player& player, int taps) {
    if (!player.is_impatient()) player.expect_times("sound", "button-tap", taps);
}

// The trace is cleared first, so that neither an earlier opening of the same link nor an earlier
// tap sound counts for this press.
void follow_link(Player& player, const Target& button, const std::string& address, int taps = 1) {
    player.forget_trace();
    player.tap(button, player.traced("log", "Open link " + address));
    expect_taps(player, taps);
}

struct LinkTaps {
    int rate = 1, more = 1, privacy = 1;
};

void follow_links(Player& player, LinkTaps taps = {}) {
    follow_link(player, "Rate", MyConstants::RATE_URL, taps.rate);
    follow_link(player, "MoreGames", MyConstants::MORE_GAMES, taps.more);
    follow_link(player, "Privacy", MyConstants::PRIVACY, taps.privacy);
}

// Leaves the panel open, for `work_settings` to try and close or for `go_home` to leave by.
void open_settings(Player& player) {
    player.tap("Settings", touchable("SettingsEffects"));
    player.wait(0.6f);
}

// The panel must be closed on entry, as the same button that opens it also closes it.
void go_home(Player& player, const std::string& menu) {
    open_settings(player);
    player.tap("SettingsHome", scene_is(menu));
    arrive(player, menu);
}

// Starts and ends with the panel closed, and turns each switch off and on again, so the dish goes
// on with the settings it had.
void work_settings(Player& player) {
    player.expect(!touchable("SettingsHome"));
    open_settings(player);
    work_music_switch(player, "SettingsMusic");
    player.tap("SettingsEffects", !switched_on(MyConstants::SFX_KEY_SOUND));
    player.tap("SettingsEffects", switched_on(MyConstants::SFX_KEY_SOUND));
    player.tap("Settings", !touchable("SettingsHome"));
    player.wait(0.6f);
}

void visit_menu(Player& player, int level, const std::string& menu, LinkTaps taps = {}) {
    open_level(player, level);
    work_settings(player);
    go_home(player, menu);
    follow_links(player, taps);
}

// A quick load may be over before the loading screen is seen, so the scene itself will do as well.
// The tap sounds are counted before the wait, while the trace holds little but this press.
void load_by(Player& player, const Target& button, const std::string& scene, int taps = 1) {
    player.forget_trace();
    player.tap(button, shown("Loading") || scene_is(scene));
    expect_taps(player, taps);
    player.wait(1.2f);
    player.look("loading " + scene);
    arrive(player, scene);
}

// Ends at the hub, where the next visit begins.
void leave_by_menu(Player& player, const std::string& menu) {
    go_home(player, menu);
    player.tap("ToHub", at_hub());
}

void visit_burger(Player& player) {
    visit_menu(player, 9, kBurgerMenuScene);
    work_music_switch(player, "Music");
    player.tap("Recipe", shown("CloseRecipe"));
    player.swipe(Target::at({0.5f, 0.1f}), {200, 0});
    player.tap("Stack", gone("Labels"));
    player.tap("CloseRecipe", gone("CloseRecipe"));
    load_by(player, "Play", "BurgerMaking");
    leave_by_menu(player, kBurgerMenuScene);
}

void visit_pizza(Player& player) {
    visit_menu(player, 13, kPizzaMenuScene);
    load_by(player, "Play", "PizzaMaking");
    leave_by_menu(player, kPizzaMenuScene);
}

void visit_donuts(Player& player) {
    // The donuts' menu plays no sound effects.
    visit_menu(player, 10, kDonutMenuScene, {0, 0, 0});
    // The donuts' menu has one link more than the three that `follow_links` tries.
    follow_link(player, "Featured", settings::kFeatureUrl, 0);
    load_by(player, "Play", "DonutMaker", 0);
    leave_by_menu(player, kDonutMenuScene);
}

void visit_candy(Player& player) {
    visit_menu(player, 8, kCandyMenuScene, {.rate = 0, .more = 0});
    work_music_switch(player, "Music");
    load_by(player, "Play", "SelectionHalloweenCandy");
    player.tap("RightArrow", touchable("Apple2"));
    player.wait(0.6f);
    player.expect(one_page_in_view());
    player.tap("LeftArrow", touchable("Apple1"));
    player.wait(0.6f);
    player.expect(one_page_in_view());
    // A swipe that stays on the card turns the page and chooses nothing. The impatient first try goes a tenth as far.
    player.swipe(Target::at({0.5f, 0.5f}), {player.is_impatient() ? -400 : -100, 0});
    player.wait(0.6f);
    player.expect(variant_is(2));
    // The two tries swipe by different lengths and may end on different pages, so the card is
    // chosen by what can be touched now.
    load_by(player, touchable("Apple3").holds() ? "Apple3" : "Apple2", "CandyMaker");
    go_home(player, kCandyMenuScene);
    // A second time into the selection, to try its own button to the hub.
    load_by(player, "Play", "SelectionHalloweenCandy");
    player.tap("ToHub", at_hub());
}

void visit_sausages(Player& player) {
    visit_menu(player, 11, kSausageMenuScene);
    // Each dish is reached through the selection and left for the menu, so the next round can
    // begin with Play again. The zeros expect no tap sound from these buttons.
    for (const char* dish : {"OnePotWonder", "SausageSandwich"}) {
        load_by(player, "Play", "SausageSelection", 0);
        load_by(player, dish, dish, 0);
        go_home(player, kSausageMenuScene);
    }
    load_by(player, "Play", "SausageSelection", 0);
    player.tap("ToHub", at_hub());
}

void splat_cookies(Player& player) {
    choose_in_bakery(player, "Cookies");
    arrive(player, "CookieSplat");
    // Seven taps round the middle, one radian apart, at 170 and 220 by turns: the first is nudged
    // by (170, 0), the second by about (119, 185).
    for (int i = 0; i < 7; ++i)
        player.tap(Target::at({0.5f, 0.5f}).nudged(Vec2(std::cos(i), std::sin(i)) * (170.f + i % 2 * 50)));
    player.expect(shown("Splat"));
    player.tap("Done", gone("Done"));
    // The praise ends with a hand on its one way on.
    player.wait_until(hint_showing());
    player.tap("Onward", scene_is(kSelectionScene));
}

void visit_bakery(Player& player) {
    for (int flavour = 1; flavour <= 3; ++flavour) {
        open_bakery(player);
        // Cleared in each round, so that the single level start expected below is this cake's and
        // not the one before's.
        player.forget_trace();
        choose_in_bakery(player, "Cake" + std::to_string(flavour));
        arrive(player, "CakeMaking");
        player.expect(variant_is(flavour));
        player.expect_times("analytics", "LevelProgression Started Level1", 1);
        go_home(player, kMainMenuScene);
        player.tap("Play", at_hub());
    }
    open_bread(player);
    go_home(player, kMainMenuScene);
    player.tap("Play", at_hub());

    // The cookies end in the selection again, so the way to the main menu can be chosen without
    // opening the bakery anew. From the main menu it has to be opened again to try the way to the
    // hub.
    open_bakery(player);
    splat_cookies(player);
    choose_in_bakery(player, "ToMainMenu");
    arrive(player, "Mainmenu");
    player.tap("Play", at_hub());
    open_bakery(player);
    choose_in_bakery(player, "ToHub");
    player.wait_until(at_hub());
}

// Each visit ends at the hub, so the next can start from there; a new one has to do the same.
void play_front_menus(Player& player) {
    visit_burger(player);
    visit_pizza(player);
    visit_donuts(player);
    visit_candy(player);
    visit_sausages(player);
    visit_bakery(player);
}

const Playthrough kFrontMenus("front-menus", play_front_menus);

}  // namespace
