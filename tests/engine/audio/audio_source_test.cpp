/*
 * Checks how long an audio source counts as playing and what volume reaches the speakers. The
 * first test runs without an audio port, so the source must keep time by itself. The others plug
 * in a port that records volumes instead of making sound, and read it after hiding, freezing or
 * pausing.
 */
#include "engine/audio/audio_source.h"

#include "tests/support/engine_test.h"

namespace {

// Holds one entry for each voice from its play to its stop. Setting the volume of a voice that is
// not playing throws, because the lookup uses at.
struct VolumeMeter : AudioPort {
    std::map<Voice, float> volumes;

    void prepare(const AudioClipPtr&) override {}
    void play(Voice voice, const AudioClipPtr&, float volume, bool) override { volumes[voice] = volume; }
    void set_volume(Voice voice, float volume) override { volumes.at(voice) = volume; }
    void stop(Voice voice) override { volumes.erase(voice); }

    // The volumes come in the order of the voices, not of the calls, and the expected lists below
    // rely on that order.
    std::vector<float> heard() const {
        std::vector<float> all;
        for (const auto& [voice, volume] : volumes) all.push_back(volume);
        return all;
    }
};

class AudioSourceTest : public EngineTest {
protected:
    // The port must be unset here, since the meter is destroyed right after this body and the
    // engine would keep a dangling pointer.
    ~AudioSourceTest() override { set_audio_port(nullptr); }

    AudioSource& add_source(bool loop) {
        // The clip's renderer fails the test if it runs, so playback has to manage with the stated
        // length of half a second.
        const auto never = [] {
            ADD_FAILURE() << "the engine synthesised a clip";
            return Samples{};
        };
        AudioSource& source = add_object().add<AudioSource>();
        source.clip = std::make_shared<AudioClip>(AudioClip{"beep", 0.5f, never});
        source.loop = loop;
        wake();
        return source;
    }

    VolumeMeter meter;
};

TEST_F(AudioSourceTest, KeepsRealTimeWithoutSpeakersAndStartsOverWhenPlayedAgain) {
    AudioSource& source = add_source(false);
    set_time_scale(0);
    source.play();
    run(0.4f);
    source.play();
    // By now 0.89 seconds have passed since the first play but 0.49 since the second, so the
    // source is still playing. One more step reaches 0.5.
    run(0.49f);
    EXPECT_TRUE(source.is_playing());
    step();
    EXPECT_FALSE(source.is_playing());
    EXPECT_TRUE(playing_sources().empty());
    EXPECT_EQ(times_traced("sound", "beep"), 2);
}

TEST_F(AudioSourceTest, ALoopEndsWithItsObject) {
    set_audio_port(&meter);
    AudioSource &hidden = add_source(true), &destroyed = add_source(true);
    hidden.play();
    destroyed.play();
    run(2);
    EXPECT_EQ(meter.heard().size(), 2);
    hidden.object().hide();
    // Playing a source whose object is hidden must not start a voice.
    hidden.play();
    destroyed.object().destroy();
    step();
    EXPECT_FALSE(hidden.is_playing());
    EXPECT_TRUE(meter.heard().empty());
}

TEST_F(AudioSourceTest, AFreezeSilencesLoopingEffectsAndAPausedAppSilencesEverything) {
    set_audio_port(&meter);
    AudioSource &pour = add_source(true), &tune = add_source(true), &tap = add_source(false);
    tune.is_music = true;
    tune.volume = 0.5f;
    for (AudioSource* source : {&pour, &tune, &tap}) source->play();
    set_time_scale(0);
    step();
    // The looping effect keeps its voice at volume 0, while the music and the single sound go on
    // unchanged.
    EXPECT_EQ(meter.heard(), (std::vector<float>{0, 0.5f, 1}));
    game.set_app_paused(true);
    // No step lies between the pause and this check, so the volumes must change within the call
    // itself.
    EXPECT_EQ(meter.heard(), (std::vector<float>{0, 0, 0}));
    game.set_app_paused(false);
    set_time_scale(1);
    step();
    EXPECT_EQ(meter.heard(), (std::vector<float>{1, 0.5f, 1}));
}

}  // namespace
