/*
 * Prepares a launch and moves on to the main menu after half a second. Both splash components go
 * through write_launch_preferences and differ in the item defaults they hand to it. The bakery one
 * also sets the resolution and frame rate, in on_created and thus before its preferences are
 * written.
 */
#include "shell/splash_manager.h"

#include "shell/my_constants.h"
#include "shell/my_utils.h"

namespace {

constexpr int kScreenHeight = 640;
constexpr int kFramesPerSecond = 120;
constexpr int kMainMenuScene = 1;
constexpr float kSplashSeconds = 0.5f;

// The items of a family are numbered from `first`; `freedom` says of each whether it starts free.
void write_items(const std::string& family, int first, std::initializer_list<bool> freedom) {
    // The number goes up after each use: "Donut" from 1 with eight values writes "Donut1" to
    // "Donut8", and "box" from 0 with six writes "box0" to "box5".
    for (bool is_free : freedom) MyUtils::SetBool(family + std::to_string(first++), is_free);
}

void write_bakery_items() {
    constexpr std::pair<const char*, int> kFamilies[] = {
        {"CakeMaskBrush", 8},     {"CakeUpperTexture", 8}, {"CakeSideTexture", 8},     {"CakeTopDecoration", 8},
        {"CakeFruitTopping", 8},  {"CupCakeSelectCup", 8}, {"CupCakeToppingCream", 8}, {"CupCakeFruitSelect", 5},
        {"CupCakeDecoration", 3}, {"PanCakeLiquid", 7},
    };
    for (const auto& [family, count] : kFamilies) {
        // Even numbers start free and odd ones do not. A family of 3 gets true, false, true for 0,
        // 1 and 2.
        for (int index = 0; index < count; ++index) MyUtils::SetBool(family + std::to_string(index), index % 2 == 0);
    }
}

void write_donut_items() {
    write_items("Donut", 1, {true, false, true, false, true, false, true, false});
    write_items("Sprinkles", 0, {true, false, true, false, true});
    write_items("box", 0, {true, true, false, true, false, false});
}

void write_launch_preferences(void (*write_first_launch_defaults)()) {
    // The flag is false until a launch has set it below, so true means that a launch has already
    // taken place. Later launches skip the defaults, which would otherwise overwrite what has been
    // stored for the items since.
    if (!MyUtils::GetBool(MyConstants::KEY_IS_APP_LAUNCHED_FIRST_TIME)) write_first_launch_defaults();
    // Both switches are turned on at every launch, so switching sound off lasts only until the
    // next one.
    MyUtils::SetBool(MyConstants::KEY_SOUND, true);
    MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, true);
    MyUtils::SetBool(MyConstants::KEY_IS_APP_LAUNCHED_FIRST_TIME, true);
}

}  // namespace

void SplashManager::on_created() {
    SetScreenResolution(kScreenHeight);
    set_frame_rate(kFramesPerSecond);
}

void SplashManager::SetScreenResolution(int newHeight) {
    // Keeps the shape of the screen and drops the fraction: 1920 by 1080 at a height of 640 gives
    // 1137.8, so 1137. The division has to be in floating point, or the ratio would be cut to 1.
    const int width = static_cast<int>(screen_size().x / screen_size().y * static_cast<float>(newHeight));
    debug_log("Resolution (" + std::to_string(width) + ", " + std::to_string(newHeight) + ")");
    set_resolution(width, newHeight);
}

void SplashManager::on_start() {
    write_launch_preferences(write_bakery_items);
    call_later("SceneLoad", kSplashSeconds, [this] { SceneLoad(); });
}

void SplashManager::SceneLoad() { load_scene(kMainMenuScene); }

void DonutGame::SplashManager::on_start() {
    write_launch_preferences(write_donut_items);
    start(SceneChange());
}

Routine DonutGame::SplashManager::SceneChange() {
    co_await seconds(kSplashSeconds);
    load_scene(kMainMenuScene);
}
