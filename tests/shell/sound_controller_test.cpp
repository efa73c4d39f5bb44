#include "content/sound/controllers.h"
#include "shell/my_utils.h"
#include "shell/sound/my_sound.h"
#include "shell/sound/scene_sound.h"
#include "tests/support/engine_test.h"

namespace {

using Names = std::vector<std::string>;

Names playing() {
    Names names;
    for (const AudioSource& source : playing_sources()) names.push_back(source.clip->name);
    return names;
}

class SoundControllers : public EngineTest {
protected:
    SoundControllers() {
        for (SceneSound* keeper : find_all<SceneSound>()) keeper->disable();
        wake();
        MyUtils::SetBool("keysound", true);
        MyUtils::SetBool("SfxKeySound", true);
    }

    SoundController& shell = add_sound_controller(game.active_root());
    Donut::SoundController& donut = add_donut_sound(game.active_root());
    SoundController_Candy& candy = add_candy_sound(game.active_root());
    SoundController_pizza& pizza = add_pizza_sound(game.active_root());
    susuage::SoundController& sausage = add_sausage_sound(game.active_root());
};

TEST_F(SoundControllers, EveryEffectThatLoopsObeysTheSwitchAndCanBeStoppedByName) {
    const std::tuple<Component&, const char*, const char*, const char*> cases[] = {
        {shell, "PlayMixtureTransferSound", "StopMixtureTransferSound", "batter-pour"},
        {shell, "PlayLiquidTransfer", "StopLiquidTransferSound", "liquid-pour"},
        {shell, "PlaySugarDropSound", "StopSugarDropSound", "sugar-pour"},
        {shell, "PlayPastryFillToCupSound", "StopPastryFillToCupSound", "piping"},
        {shell, "PlayManualMixerSound", "StopManualMixerSound", "whisk"},
        {shell, "PlayBakingSound", "StopBakingSound", "baking"},
        {pizza, "PlayCollanderSound", "StopCollanderSound", "sieve"},
        {pizza, "PlayFlourMixerSound", "StopFlourMixerSound", "dough-mixer"},
        {pizza, "PlaySauceBlenderSound", "StopSauceBlenderSound", "blender"},
        {candy, "PlayStoveOnSound", "StopStoveOnSound", "stove"},
        {candy, "PlayMeltingSound", "StopMeltingSound", "melting"},
        {donut, "PlayCandyMeltPieceBoxSound", "StopCandyMeltPieceBoxSound", "candy-pour"},
        {donut, "FryingSound", "StopFryingSound", "frying"},
        {donut, "PlaySpraySound", "StopSpraySound", "spray"},
        {donut, "PlayMixtureMachineSound", "StopMixtureMachineSound", "hand-mixer"},
        {donut, "PlayDonutMachineOnSound", "StopDonutMachineOnSound", "donut-machine"},
        {sausage, "PlayFryingSound", "StopFryingSound", "frying"},
        {sausage, "PlaySpraySound", "StopSpraySound", "spray"},
    };
    for (const auto& [controller, play, stop, clip] : cases) {
        controller.object().send("EnableSFXsound");
        controller.object().send(play);
        controller.object().send("DisableSFXsound");
        run(5);
        EXPECT_EQ(playing(), Names{clip});
        controller.object().send(stop);
        controller.object().send(play);
        EXPECT_EQ(playing(), Names{}) << clip;
    }
}

TEST_F(SoundControllers, TheSieveAndTheWhiskAreNotRestartedButOtherEffectsAre) {
    for (int i = 0; i < 2; ++i) {
        shell.PlayCollanderSound();
        shell.PlayManualMixerSound();
        shell.PlayStoveOnSound();
    }
    EXPECT_EQ(traced("sound"), (Names{"sieve", "whisk", "stove", "stove"}));
}

TEST_F(SoundControllers, TunesExcludeOneAnotherAndSwitchingOffSilencesWhicheverPlays) {
    shell.PlayBurgerBgMusic();
    shell.PlayMainmenuMusic();
    MyUtils::SetInt("keysound", 2);
    shell.PlayBgMusic();
    EXPECT_EQ(playing(), Names{"tune-menu"});
    shell.EnableBgMusic();
    shell.PlayBurgerBgMusic();
    pizza.PlayBgMusic();
    EXPECT_EQ(playing(), (Names{"tune-burger", "tune-pizza"}));
    shell.DisableBgMusic();
    EXPECT_EQ(playing(), Names{});
}

TEST_F(SoundControllers, StoppingEverythingSparesWhatItShould) {
    for (auto play : {"PlayBgMusic", "FryingSound", "PlayMeltingSound", "PlayBakingSound"}) donut.object().send(play);
    for (auto play : {"PlayBgMusic", "PlayFryingSound", "PlayStoveOnSound"}) sausage.object().send(play);
    donut.StopAllFxSound();
    sausage.StopAllButNotBg();
    EXPECT_EQ(playing(), (Names{"tune-donut", "frying", "tune-sausage"}));
}

TEST_F(SoundControllers, TheFirstOfAKeptControllerStaysAndLaterOnesGo) {
    game.add_scene("again", [](Object& root) {
        root.add_child("Second").add<SoundController>();
        root.add_child("Second").add<SoundController_pizza>();
        root.add_child("Second").add<susuage::SoundController>();
    });
    load_scene("again");
    step();
    EXPECT_EQ(find_all<BasicSounds>(), (std::vector<BasicSounds*>{&shell, &pizza, &sausage}));
    EXPECT_TRUE(susuage::SoundController::_instance.is(sausage));
    EXPECT_FALSE(Donut::SoundController::_instance);
}

TEST_F(SoundControllers, TheDonutRelayDropsTheEggASecondAfterItCracksAndTheCandyRelayIsSilent) {
    Object &donut_egg = add_object().add<Donut::MySound>().object(), &candy_egg = add_object().add<MySound>().object();
    wake();
    candy_egg.send("EggBreak");
    donut_egg.send("EggBreak");
    run(0.99f);
    EXPECT_EQ(traced("sound"), Names{"egg-crack"});
    step();
    EXPECT_EQ(traced("sound"), (Names{"egg-crack", "egg-drop"}));
}

}  // namespace
