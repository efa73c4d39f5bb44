/*
 * Puts five sound controllers in one scene and checks which clips sound after a call, by the list
 * of playing sources or by the trace of started sounds. Many calls go by method name through the
 * object, so one table can cover controllers of different types. Two stored switches matter:
 * keysound for tunes and SfxKeySound for effects. The later cases cover controllers kept across
 * scenes and the MySound relays, which pass clip events on to a controller.
 */
#include "content/sound/controllers.h"
#include "shell/my_utils.h"
#include "shell/sound/my_sound.h"
#include "shell/sound/scene_sound.h"
#include "tests/support/engine_test.h"

namespace {

using Names = std::vector<std::string>;

Names playing() {
    Names names;
    // The names come in the order playing_sources gives them, and the comparisons below depend on
    // it.
    for (const AudioSource& source : playing_sources()) names.push_back(source.clip->name);
    return names;
}

class SoundControllers : public EngineTest {
protected:
    SoundControllers() {
        // The controllers are members, so they exist before this body runs. Any SceneSound is
        // disabled before the first wake, so that it can't act on them.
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
    // Holding the controllers as Component references lets unrelated types share the table; send
    // then finds the method by its name.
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
        // Switching effects off must not cut a loop that is already running, so the clip is still
        // expected five seconds later. Stop has to work with the switch off, and the Play after it
        // must stay silent, which also leaves the next case a quiet start.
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
    // The trace lists starts, not what is playing. The second round adds just the stove, because
    // the sieve and the whisk are still running and are left alone.
    EXPECT_EQ(traced("sound"), (Names{"sieve", "whisk", "stove", "stove"}));
}

TEST_F(SoundControllers, TunesExcludeOneAnotherAndSwitchingOffSilencesWhicheverPlays) {
    shell.PlayBurgerBgMusic();
    shell.PlayMainmenuMusic();
    // A stored 2 doesn't count as on, so the next PlayBgMusic is refused and the menu tune carries
    // on.
    MyUtils::SetInt("keysound", 2);
    shell.PlayBgMusic();
    EXPECT_EQ(playing(), Names{"tune-menu"});
    shell.EnableBgMusic();
    shell.PlayBurgerBgMusic();
    pizza.PlayBgMusic();
    // Tunes replace one another within a controller, not between two: the burger tune has taken
    // over from the menu tune but plays along with the pizza one.
    EXPECT_EQ(playing(), (Names{"tune-burger", "tune-pizza"}));
    // One call on the shell must silence the pizza controller's tune as well.
    shell.DisableBgMusic();
    EXPECT_EQ(playing(), Names{});
}

TEST_F(SoundControllers, StoppingEverythingSparesWhatItShould) {
    for (auto play : {"PlayBgMusic", "FryingSound", "PlayMeltingSound", "PlayBakingSound"}) donut.object().send(play);
    for (auto play : {"PlayBgMusic", "PlayFryingSound", "PlayStoveOnSound"}) sausage.object().send(play);
    donut.StopAllFxSound();
    sausage.StopAllButNotBg();
    // Of the seven sounds asked for, both tunes and a single frying remain, although both
    // controllers were told to fry.
    EXPECT_EQ(playing(), (Names{"tune-donut", "frying", "tune-sausage"}));
}

TEST_F(SoundControllers, TheFirstOfAKeptControllerStaysAndLaterOnesGo) {
    // The new scene brings a second copy of three controllers, and these must give way to the ones
    // already kept.
    game.add_scene("again", [](Object& root) {
        root.add_child("Second").add<SoundController>();
        root.add_child("Second").add<SoundController_pizza>();
        root.add_child("Second").add<susuage::SoundController>();
    });
    load_scene("again");
    step();
    // Comparing addresses proves that the first objects stayed, not just that one of each type is
    // left.
    EXPECT_EQ(find_all<BasicSounds>(), (std::vector<BasicSounds*>{&shell, &pizza, &sausage}));
    EXPECT_TRUE(susuage::SoundController::_instance.is(sausage));
    // The donut controller isn't kept, so its instance reference must be empty once its scene is
    // gone.
    EXPECT_FALSE(Donut::SoundController::_instance);
}

TEST_F(SoundControllers, TheDonutRelayDropsTheEggASecondAfterItCracksAndTheCandyRelayIsSilent) {
    Object &donut_egg = add_object().add<Donut::MySound>().object(), &candy_egg = add_object().add<MySound>().object();
    wake();
    // Both eggs get the same event. If the candy relay made a sound, the trace would hold an entry
    // besides the donut's crack.
    candy_egg.send("EggBreak");
    donut_egg.send("EggBreak");
    // The drop is still due after 0.99 seconds, and the single step that follows must bring it.
    run(0.99f);
    EXPECT_EQ(traced("sound"), Names{"egg-crack"});
    step();
    EXPECT_EQ(traced("sound"), (Names{"egg-crack", "egg-drop"}));
}

TEST_F(SoundControllers, EveryShortEffectObeysTheSwitchAndPlaysItsOwnClip) {
    const std::tuple<Component&, const char*, AudioSource&> cases[] = {
        {shell, "PlayButtonTapSound", shell._BtnButtonTap},
        {shell, "PlayDoneEffectSound", shell._doneEffect},
        {shell, "PlaySettingButtonClickedSound", shell._settingsButtonClicked},
        {shell, "PlayGoodJobSound", shell._goodJob},
        {shell, "PlayFinalDoneButtonSound", shell._finalDoneButton},
        {shell, "PlayWeldoneButtonTapSound", shell._weldoneButtonTap},
        {shell, "PlayToolBeginSound", shell._toolbeginSound},
        {shell, "PlayToolEndSound", shell._toolEndSound},
        {shell, "PlaySidebarSound", shell._sideBarSound},
        {shell, "PlaySidebarSelectItemSound", shell._sideBarItemSelectSound},
        {pizza, "PlayCakeBakeSound", pizza._cakeBakeSound},
        {pizza, "PlayOvenDoorSound", pizza._ovenDoorSound},
        {pizza, "PlayEggBreakSound", pizza._eggBreakSound},
        {pizza, "PlayPastryBagSound", pizza._pastryBagFold},
        {pizza, "PlayEggDropSound", pizza._eggDropSound},
        {pizza, "PlayCameraCaptureSound", pizza._cameraCapture},
        {candy, "PlayStemRemoverSound", candy._stemRemoverSound},
        {candy, "PlayAppleDipSound", candy._appleDipSound},
        {candy, "PlayBowlItemTransferSound", candy._bowlItemTransferSound},
        {candy, "PlayFacePlateChangeSound", candy._appleFacePlateChangeSound},
        {donut, "PlaySprinkleSound", donut._sprinkleSound},
        {donut, "CreamTransferSound", donut._creamTransferSound},
        {sausage, "PlaySauceSound", sausage._sauceTransfer},
    };
    for (const auto& [controller, play, source] : cases) {
        // Off comes first: after the on round the source is still playing, and the check for
        // silence would fail.
        for (bool on : {false, true}) {
            MyUtils::SetBool("SfxKeySound", on);
            controller.object().send(play);
            EXPECT_EQ(source.is_playing(), on) << play;
        }
    }
}

TEST_F(SoundControllers, TheRelaysTurnClipEventsIntoTheSoundsOfTheirOwnController) {
    Object &for_donut = add_object().add<Donut::MySound>().object(), &for_candy = add_object().add<MySound>().object();
    wake();
    // The relay's event names differ from the fields they drive: PlayBlender, for instance, must
    // start _flourMixingMachine.
    const std::tuple<const char*, const char*, AudioSource&> loops[] = {
        {"PlayMixture", "StopMixture", donut._mixtureTransferSound},
        {"PlayLiquid", "StopLiquid", donut._liquidTransferSound},
        {"PlayBlender", "StopBlender", donut._flourMixingMachine},
        {"PlaySpraySound", "StopSpraySound", donut._spraySound},
    };
    for (const auto& [play, stop, source] : loops) {
        for_donut.send(play);
        EXPECT_TRUE(source.is_playing()) << play;
        for_donut.send(stop);
        // An empty list shows that Stop ended the loop and that Play started nothing else beside
        // it.
        EXPECT_EQ(playing(), Names{}) << stop;
    }
    // Both controllers have a _doneEffect. The candy event goes first, while the donut's source is
    // still silent, so a relay that reached the wrong controller would show.
    for_candy.send("DoneEffect");
    EXPECT_TRUE(candy._doneEffect->is_playing() && !donut._doneEffect->is_playing());
    for_donut.send("DoneEffect");
    EXPECT_TRUE(donut._doneEffect->is_playing());
}

}  // namespace
