/*
 * Takes the menus from a tap or a method call to the scene they should open. The fixture registers
 * empty scenes under the names the menus ask for and turns both sound switches on. A test then
 * builds a component, wires its references by hand, and often lets time_until step the engine
 * until the trace shows the scene. Level names live in MyConstants rather than in the loaders, so
 * they are set before a loader runs.
 */
#include "shell/menus/front_menus.h"

#include "content/props/ui/interface.h"
#include "content/props/ui/settings_panel.h"
#include "content/scenes/front/done_page.h"
#include "content/sound/controllers.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "shell/final_done_popup.h"
#include "shell/level_switch_additive.h"
#include "shell/menus/loaders.h"
#include "shell/menus/selection_screens.h"
#include "shell/my_utils.h"
#include "shell/sausage_move.h"
#include "shell/settings/setting_buttons_script.h"
#include "shell/settings/settings_button.h"
#include "tests/support/engine_test.h"

namespace {

class FrontMenus : public EngineTest {
protected:
    FrontMenus() {
        for (const char* name : {kHubScene, kDonutMenuScene, "BurgerMaking", "PizzaMaking", "CandyMaker", "Page"})
            game.add_scene(name, [](Object&) {});
        MyUtils::SetBool("keysound", true);
        MyUtils::SetBool("SfxKeySound", true);
    }

    // Runs until that scene opens, and tells how long it took.
    float time_until(const std::string& scene) {
        const double began = game_time();
        // Comparing with the earlier count lets a test wait for a scene that has already been
        // opened once. If the scene doesn't come, the loop gives up after 20 seconds and the
        // result breaks the caller's limit.
        const int before = times_traced("scene", scene);
        while (times_traced("scene", scene) == before && game_time() < began + 20) step();
        return game_time() - began;
    }

    template <class Loader>
    Loader& add_loader() {
        Loader& loader = add_object().add<Loader>();
        // Loader is a template parameter, so the template keyword is needed for add<Image> to
        // parse.
        loader.imgToFill = loader.object().template add<Image>();
        loader.timeInSeconds = 5;
        return loader;
    }

    void tap_on(const char* name) { tap(canvas_to_screen(find_object(name)->position())); }
    Object& root() { return game.active_root(); }
};

TEST_F(FrontMenus, LoadersTakeOneStepMoreThanTheirBar) {
    MyConstants::LEVEL_NAME = "CandyMaker";
    // The two MyConstants are separate, and each loader must follow its own: a mix-up would open
    // the other scene and let time_until run out.
    susuage::MyConstants::LEVEL_NAME = "Page";
    add_loader<LoadingManager>();
    EXPECT_NEAR(time_until("CandyMaker"), 5.06f, 0.025f);
    add_loader<susuage::LoadingManager>();
    EXPECT_NEAR(time_until("Page"), 5.06f, 0.025f);

    auto& donuts = add_loader<loadingScript>();
    donuts.sceneName = "Page";
    for (int i = 0; i < 9; i++) {
        donuts.donuts.push_back(add_object());
        // Each target's x is the donut's index, so after 3.05 seconds index 7 must stand at 7
        // while index 8 still waits at 0. The 7.01 below is counted from that moment, about 10.06
        // seconds after the start.
        donuts.donutsPosition.push_back(Vec3(i));
    }
    run(3.05f);
    EXPECT_EQ(donuts.donuts[7]->position(), Vec3(7));
    EXPECT_EQ(donuts.donuts[8]->position(), Vec3(0));
    EXPECT_NEAR(time_until("Page"), 7.01f, 0.025f);
}

TEST_F(FrontMenus, ALoaderWithNowhereToGoLeadsToTheHubUnlessItHides) {
    // An empty name and an unknown one must both end in the hub, with one log line quoting the
    // name.
    for (const char* name : {"", "Nowhere"}) {
        MyConstants::LEVEL_NAME = name;
        add_loader<LoadingManager>();
        EXPECT_LT(time_until(kHubScene), 6);
        EXPECT_EQ(times_traced("log", "There is no scene named \"" + std::string(name) + "\""), 1) << name;
    }
    auto& hiding = add_loader<LoadingManager>();
    hiding.isHideOnComplete = true;
    run(6);
    // The loader has had more than its five seconds by now. Shown again, it must be hidden within
    // a tenth of a second, so it can't start a second fill.
    hiding.object().show();
    run(0.1f);
    EXPECT_FALSE(hiding.object().is_shown());
}

TEST_F(FrontMenus, BurgerAndPizzaFillTheirOwnBars) {
    add_level_interface(root(), FadeKind::None);
    auto& burger = add_object().add<Burger_MainmenuManager>();
    burger.playBtnGO = add_object();
    burger.loadingGO = add_object().hide();
    burger.ketchup = add_object();
    burger.liquid = add_object().add<Image>();
    // The ketchup is checked after BurgerMaking has opened, so it has to outlive the scene it was
    // made in.
    burger.ketchup->keep_across_scenes();
    const Object& ketchup = burger.ketchup;
    step();
    burger.PlayButtonMethod();
    EXPECT_LT(time_until("BurgerMaking"), 4);
    EXPECT_EQ(ketchup.local_position(), Vec3(-223, 104, 0));

    add_fade(root());
    auto& pizza = add_object().add<Pizza_MainmenuManager>();
    pizza.playBtnGO = add_object();
    pizza.loadingGO = add_object().hide();
    pizza.imgOfPizza = add_object().add<Image>();
    step();
    pizza.PlayButtonMethod();
    run(6);
    // The bar doesn't fill evenly over the wait: it stands at 0.4 after 6 seconds, yet the scene
    // opens about 2.35 seconds later.
    EXPECT_NEAR(pizza.imgOfPizza->fill_amount, 0.4f, 1e-4f);
    EXPECT_NEAR(time_until("PizzaMaking"), 2.35f, 0.1f);
}

TEST_F(FrontMenus, CarouselPagesOnLongSwipesAndTakesOneChoice) {
    add_fade(root());
    auto& carousel = add_object().add<SelectionHalloweenCandy>();
    carousel.levelParent = add_object("Pages", {{900, 0, 0}});
    carousel.loadingGO = add_loader<LoadingManager>().object().hide();
    // Pages lie 900 apart, from 900 to -900, and a swipe must be longer than 30 to turn one. So 99
    // does nothing on the first page, -30 is too short, -31 moves to 0, and the second -99 stops
    // at the last page.
    for (auto [swipe, x] : {std::pair{99, 900}, {-30, 900}, {-31, 0}, {-99, -900}, {-99, -900}, {31, 0}}) {
        press({500, 300});
        drag({500 + swipe, 300});
        release();
        run(0.6f);
        EXPECT_EQ(carousel.levelParent->local_position().x, x) << swipe;
    }
    carousel.SelectLevel(2);
    // The second choice comes while the first is still loading and must not replace it, so the
    // category stays 2.
    carousel.SelectLevel(3);
    EXPECT_LT(time_until("CandyMaker"), 6);
    EXPECT_EQ(MyConstants::CATEGORY_INT.get(), 2);
}

TEST_F(FrontMenus, BothPanelsIgnoreADoubleTapAndSwitchWhicheverTunePlays) {
    for (DishFamily family : {DishFamily::Burger, DishFamily::Donut}) {
        const bool is_burger = family == DishFamily::Burger;
        AudioSource& tune = is_burger ? add_burger_sound(root())._burgerBGMusic : add_donut_sound(root())._bgMusic;
        add_level_interface(root());
        add_settings_panel(root(), family);
        run(0.1f);
        // If the second tap closed the panel again, the music and effects buttons would not be in
        // place for the taps below.
        for (int i = 0; i < 2; i++) tap_on("Settings");
        run(0.6f);
        // Both switches start on, so the first round turns them off and the second turns them back
        // on, which leaves them ready for the donut pass.
        for (bool on : {false, true}) {
            tap_on("SettingsMusic");
            tap_on("SettingsEffects");
            EXPECT_EQ(tune.is_playing(), on);
            EXPECT_EQ(MyUtils::GetBool("keysound"), on);
            EXPECT_EQ(MyUtils::GetBool("SfxKeySound"), on);
        }
        tap_on("Settings");
        run(0.6f);
        // A closed panel has its home button tucked in at the settings button's own position.
        EXPECT_EQ(find_object("SettingsHome")->position(), find_object("Settings")->position());
        if (is_burger) find_first<SettingButtonsScript2>()->RateButtonClick();
        // Going to the hub ends this pass, and the next family is built under the root that is
        // active then.
        add_object().add<susuage::FinalDonePopup>().FinalDoneButton();
        EXPECT_LT(time_until(kHubScene), 0.1f);
    }
    EXPECT_EQ(times_traced("log", std::string("Open link ") + MyConstants::RATE_URL), 1);
}

TEST_F(FrontMenus, TheDonutPanelCanOpenTheMainMenuWithoutAFade) {
    game.add_scene("MainMenu", [](Object&) {});
    // The button's object is hidden and the scene has no fade, so the menu must open without
    // waiting for one.
    add_object().hide().add<SettingsButton>().Mainmenu();
    EXPECT_LT(time_until("MainMenu"), 0.1f);
}

TEST_F(FrontMenus, DoneScreenFillsItsBarAndPopsEverything) {
    add_candy_sound(root());
    const Interface ui = add_interface(root());
    DoneScreen& done = add_done_page(ui.canvas, ui.hints, "Cookies", nullptr);
    done.fillBar->fill_amount = 0;
    wake();
    done.object().send("DoneAppear");
    run(1.9f);
    EXPECT_TRUE(done.topBar->is_shown());
    EXPECT_FALSE(done.recipe->is_shown());
    run(2.7f);
    // The accepted range is 0.599 to 0.991, so neither an empty nor a full bar passes.
    EXPECT_NEAR(done.fillBar->fill_amount, 0.795f, 0.196f);
    EXPECT_EQ(done.star.back()->local_scale(), Vec3(1));
    done.CrossButton();
    EXPECT_EQ(times_traced("log", "CrossButton"), 1);
    // No step runs after CrossButton, so the last text and the effect must appear within the call
    // itself.
    EXPECT_TRUE(done.finalText->is_shown() && done.scaleEffectGoodJob->is_enabled());
}

TEST_F(FrontMenus, ASecondSceneBorrowsTheCameraAndGivesItBack) {
    Object& camera = add_camera().object();
    camera.name = "Burger Main Camera";
    const Component& listener = camera.add<AudioListener>();
    auto &opener = camera.add<LevelSwitchAdditive>(), &closer = add_object().add<LevelSwitchAdditive>();
    opener.loadAdditive = true;
    opener.cameraGO = camera;
    opener.thisLevelParent = add_object();
    closer.thisLevelName = "Page";
    wake();
    // Both switches get the same call. The opener has loadAdditive set and loads Page beside this
    // scene, giving up camera, listener and level parent; the closer names Page as its own level,
    // so the call unloads it and brings them back.
    for (LevelSwitchAdditive* used : {&opener, &closer}) {
        used->LevelSwitch("Page");
        step();
        const bool is_back = used == &closer;
        EXPECT_NE(is_scene_loaded("Page"), is_back);
        EXPECT_EQ(find_main_camera() != nullptr, is_back);
        EXPECT_EQ(listener.is_enabled(), is_back);
        EXPECT_EQ(opener.thisLevelParent->is_shown(), is_back);
    }
}

TEST_F(FrontMenus, MoveCoversATenthOfTheWayWhileAllowed) {
    auto& move = add_object().add<susuage::Move>();
    move.pos = {100, 0, 0};
    // These five steps run before canMove is set and must not move the object. The two after it go
    // from 0 to 10, then add a tenth of the remaining 90 to reach 19.
    step(5);
    move.canMove = true;
    step(2);
    EXPECT_TRUE(is_near(move.object().position(), {19, 0, 0}));
}

}  // namespace
