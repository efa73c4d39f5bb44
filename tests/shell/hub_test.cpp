/*
 * Checks how the hub and its main menu lead to a level, from the tap through the loading panel to
 * the scene. The fixture registers the target scenes and a hidden loading panel that tests hand to
 * the component under test. Timing is checked with expect_scene_after, while the trace shows that
 * repeated taps are counted once.
 */
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "shell/exit.h"
#include "shell/fade.h"
#include "shell/hub/cake_level_manager.h"
#include "shell/hub/levels_manager.h"
#include "shell/hub/panel_navigation.h"
#include "shell/menus/cake_mainmenu_manager.h"
#include "shell/my_constants.h"
#include "tests/support/engine_test.h"

namespace {

using Names = std::vector<std::string>;
using DonutPath = gameplay_selection::DonutGP_Type;

class Hub : public EngineTest {
protected:
    Hub() {
        for (const char* name : {"Cake_SelectionScreen", "Cake", "Donut"}) game.add_scene(name, [](Object&) {});
    }

    void expect_scene_after(float time, const std::string& scene) {
        // The scene must open within 0.03 seconds either side of the given time. The trace keeps
        // earlier entries, so this works once per test and only if no scene was opened before it.
        run(time - 0.03f);
        EXPECT_EQ(traced("scene"), Names{});
        run(0.06f);
        EXPECT_EQ(traced("scene"), Names{scene});
    }

    Object& loading = add_object("Loading").hide();
};

TEST_F(Hub, PlayCountsOnceAndOpensTheHubBehindTheFade) {
    add_object().add<Exit>();
    add_object().add<Image>().object().add<Fade>();
    auto& menu = add_object().add<Cake_MainmenuManager>();
    menu.playBtnGO = add_object();
    menu.rateUsBtnGO = add_object();
    menu.rateLink = "https://example.org/rate";
    menu.loading = loading;
    run(2.1f);
    EXPECT_GT(menu.playBtnGO->local_scale().x, 1.1f);

    menu.RateUsButtonMethod();
    menu.PlayButtonMethod();
    menu.PlayButtonMethod();
    // The panel must appear between 2.4 and 2.6 seconds after the tap, and the scene 1.9 seconds
    // later, about 4.5 in all.
    run(2.4f);
    EXPECT_EQ(times_traced("log", "Open link https://example.org/rate"), 1);
    EXPECT_EQ(menu.playBtnGO->local_scale(), Vec3(1));
    EXPECT_FALSE(loading.is_shown());
    run(0.2f);
    EXPECT_TRUE(loading.is_shown() && Exit::stopAtLoading);
    expect_scene_after(1.9f, "Cake_SelectionScreen");
    EXPECT_EQ(traced("analytics"), Names{"MainMenuEvents ButtonClick Play"});
}

TEST_F(Hub, OnlyTheFirstTapOnARealLevelOpensOne) {
    auto& levels = add_object().add<LevelsManager>();
    levels.levelBtns = {add_object(), add_object()};
    levels.sceneNames = {"Cake", "Donut"};
    levels.setConstant = {2, 3};
    levels.donutType = {DonutPath::oven, DonutPath::fry};
    levels.loading = loading;
    step();
    // Levels count from 1, so 0, 3 and -1 are refused with a log line and don't use up the one
    // choice. The 2 is taken and reads index 1 of each list: Donut, 3 and fry. The 1 comes too
    // late.
    for (int number : {0, 3, -1, 2, 1}) levels.LoadGame(number);
    run(0.3f);
    EXPECT_TRUE(loading.is_shown());
    EXPECT_TRUE(is_near(levels.levelBtns[0]->local_scale(), Vec3(1)));
    EXPECT_TRUE(is_near(levels.levelBtns[1]->local_scale(), Vec3(0.9f)));
    expect_scene_after(1.93f, "Donut");
    EXPECT_EQ(MyConstants::CATEGORY_INT.get(), 3);
    EXPECT_EQ(gameplay_selection::_DonutGPType.get(), DonutPath::fry);
    EXPECT_EQ(traced("analytics"), Names{"LevelProgression Started Level2"});
    for (const char* line : {"There is no level 0", "There is no level 3", "There is no level -1"})
        EXPECT_EQ(times_traced("log", line), 1) << line;
}

TEST_F(Hub, TheStripSlidesToTheLastPageAndThenFollowsTheArrows) {
    auto& pages = add_object().add<PanelNavigation>();
    pages.GamePlayPanel = add_object();
    pages.positions = {0, -10, -20, -30, -40, -50, -60};
    pages.duration = 0.2f;
    pages.leftArrow = add_object().add<Button>();
    pages.rightArrow = add_object().add<Button>();
    step();
    pages.Left();
    EXPECT_TRUE(pages.rightArrow->interactable && !pages.leftArrow->interactable);
    run(1.5f);
    pages.Left();
    run(1);
    // The strip must already rest on the last page here: no step follows this call, yet -60 is
    // expected at once. The earlier calls to Left must not have held it back.
    pages.Right();
    EXPECT_EQ(pages.GamePlayPanel->local_position().x, -60);
    EXPECT_TRUE(pages.leftArrow->interactable && !pages.rightArrow->interactable);
    pages.Left();
    run(0.1f);
    // This call comes halfway through the 0.2 second slide and must still count, so the strip goes
    // from -60 past -50 to -40.
    pages.Left();
    run(0.3f);
    EXPECT_EQ(pages.GamePlayPanel->local_position().x, -40);
    // The left arrow is mirrored by its negative x scale, and resizing must keep that sign.
    EXPECT_TRUE(is_near(pages.leftArrow->object().local_scale(), {-0.75f, 0.75f, 1}));
}

TEST_F(Hub, ALevelButtonInTheRoomOpensItsLevelUnlessAWidgetIsInTheWay) {
    add_camera();
    auto& button = add_object().add<BoxCollider>().object().add<Cake_LevelManager>();
    button.levelName = "Cake";
    button.levelNumber = 1;
    button.currentImage = add_object();
    button.loading = loading;
    Image& popup = add_image(add_canvas(game.active_root(), "Canvas"), "Popup", nullptr, {}, {200, 200});
    popup.takes_touches = true;
    step();
    // The popup covers the button and takes the touch, so the level must stay closed until the
    // popup is disabled.
    tap(on_screen(button.object()));
    EXPECT_FALSE(loading.is_shown());
    popup.disable();
    tap(on_screen(button.object()));
    expect_scene_after(2, "Cake");
    EXPECT_EQ(traced("analytics"), Names{"LevelProgression Started Level1"});
}

}  // namespace
