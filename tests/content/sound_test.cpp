/*
 * Walks through the scene of each game and checks which audio sources play there and what their
 * clips sound like. The table of games drives the tests: the fixture registers one scene for each
 * row, beside a hub and a scene without sounds. Building a game's scene stores its sound component
 * in the fixture, so that reference is to be used after such a scene has been opened. The last
 * test renders the clips and measures their length, loudness and edges.
 */
#include <set>

#include "content/sound/controllers.h"
#include "content/sound/mastering.h"
#include "shell/my_constants.h"
#include "shell/my_utils.h"
#include "tests/support/engine_test.h"

namespace {

using Names = std::vector<std::string>;

// The tune's name serves both as the scene's name and as the clip expected to play there. The
// number is how many differently named clips the game's sound object holds.
struct Game {
    const char* tune;
    size_t sources;
    std::function<BasicSounds&(Object&)> add_sound;
};

const Game kGames[] = {
    {"tune-bakery", 29, add_bakery_sound}, {"tune-burger", 29, add_burger_sound},
    {"tune-donut", 40, add_donut_sound},   {"tune-candy", 20, add_candy_sound},
    {"tune-pizza", 28, add_pizza_sound},   {"tune-sausage", 31, add_sausage_sound},
};

// Repeats are kept, so two sources playing the same tune fail a comparison with a list of one
// name.
Names playing() {
    Names names;
    for (const AudioSource& source : playing_sources()) names.push_back(source.clip->name);
    return names;
}

class SceneSounds : public EngineTest {
protected:
    SceneSounds() {
        MyUtils::SetBool(MyConstants::KEY_SOUND, true);
        MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, true);
        game.add_scene("hub", add_bakery_sound);
        game.add_scene("bare", [](Object&) {});
        for (const Game& level : kGames) {
            // The lambda outlives this loop, but the reference it holds is to an element of the
            // static table, which stays.
            game.add_scene(level.tune, [&](Object& root) { sounds = level.add_sound(root); });
        }
    }

    void open(std::string_view scene) {
        load_scene(scene);
        // A scene is loaded at the end of a step, so a second step is needed for the new one to
        // run.
        step(2);
    }

    Ref<BasicSounds> sounds;
};

TEST_F(SceneSounds, ALevelHasOneTuneAndLeavesNoLoopBehindOnAnyVisit) {
    open("hub");
    // The second round revisits the scenes, so that something left over from the first would show
    // up.
    for (int visit = 0; visit < 2; ++visit) {
        for (const Game& level : kGames) {
            open(level.tune);
            EXPECT_EQ(playing(), Names{level.tune});
            // The tune is already playing; asking for it again must not add a second copy to the
            // list.
            SoundController::_instance->PlayBgMusic();
            step();
            EXPECT_EQ(playing(), Names{level.tune});

            sounds->object().send("PlayStoveOnSound");
            SoundController::_instance->PlayBakingSound();
            // Time is frozen before leaving, so the sounds must end with their scene even when
            // game time stands still.
            set_time_scale(0);
            step();
            open("hub");
            EXPECT_EQ(playing(), Names{"tune-bakery"}) << level.tune;
            set_time_scale(1);
        }
    }
    // Twelve visits to game scenes have gone by, and the number of components has not grown with
    // them.
    EXPECT_EQ(find_all<BasicSounds>().size(), 3);
}

TEST_F(SceneSounds, TheHubsTuneCarriesOnUnbrokenAndAGamesOwnDoesNot) {
    open("hub");
    open("tune-bakery");
    open("hub");
    // The trace gains an entry each time a sound starts. A single entry after three scenes with
    // the same tune means that it was not restarted.
    EXPECT_EQ(traced("sound"), Names{"tune-bakery"});
    open("tune-pizza");
    open("bare");
    EXPECT_EQ(playing(), Names{});
}

TEST_F(SceneSounds, MusicThatIsSwitchedOffStaysOffUntilSwitchedOn) {
    open("tune-sausage");
    SoundController::_instance->DisableBgMusic();
    step();
    EXPECT_EQ(playing(), Names{});
    // Loading another game's scene must not undo the switching off.
    open("tune-burger");
    EXPECT_EQ(playing(), Names{});
    sounds->EnableBgMusic();
    step();
    EXPECT_EQ(playing(), Names{"tune-burger"});
}

void expect_clean(const AudioSource& source) {
    const AudioClip& clip = *source.clip;
    SCOPED_TRACE(clip.name);
    const Samples samples = clip.render();
    // Two samples of leeway allow for rounding the length. A larger difference ends the checks of
    // this clip but not the test's loop.
    ASSERT_NEAR(samples.size(), clip.seconds * kSampleRate, 2);

    synth::Sound sound(0);
    for (int16_t sample : samples) sound.samples.push_back(sample / 32768.f);
    const float loudness = source.loop ? synth::loudness(sound) : synth::loudest_moment(sound);
    // Music must lie between -24.5 and -23.5, effects between -19.5 and -10.5.
    EXPECT_NEAR(loudness, source.is_music ? -24 : -15, source.is_music ? 0.5 : 4.5);
    EXPECT_GE(clip.seconds, source.is_music ? 30 : 0.1f);

    if (!source.is_music) {
        EXPECT_EQ(samples.front(), 0);
    }
    if (!source.loop) {
        EXPECT_EQ(samples.back(), 0);
        return;
    }
    // The jump back to the loop's start is no steeper than the sound itself is there.
    const size_t start = std::lround(clip.loop_from * kSampleRate);
    int steepest = 0;
    // Reads up to 200 samples past the start, so a loop needs at least 201 samples from there on.
    for (size_t i = start; i < start + 200; ++i) steepest = std::max(steepest, std::abs(samples[i + 1] - samples[i]));
    EXPECT_LE(std::abs(samples[start] - samples.back()), steepest);
}

TEST_F(SceneSounds, EverySourceHasACleanClipOfItsOwn) {
    std::set<AudioClipPtr> checked;
    for (const Game& level : kGames) {
        open(level.tune);
        std::set<std::string> names;
        for (const auto& component : sounds->object().components()) {
            const auto* source = dynamic_cast<AudioSource*>(component.get());
            if (!source) continue;
            names.insert(source->clip->name);
            // Clips are told apart by pointer, so one that several games share is rendered and
            // measured once.
            if (checked.insert(source->clip).second) expect_clean(*source);
        }
        EXPECT_EQ(names.size(), level.sources) << level.tune;
    }
}

}  // namespace
