#include <gtest/gtest.h>

#include <cstdlib>
#include <future>

#include "host/sound_recorder.h"
#include "host/speakers.h"

namespace {

// A constant level, so that every jump in the mix is the mixer's own doing.
AudioClipPtr level_clip(int16_t level) {
    return std::make_shared<AudioClip>(AudioClip{"level", 0.1f, [level] { return Samples(kSampleRate / 10, level); }});
}

int largest_jump(const Samples& samples) {
    int largest = std::abs(samples[0]);
    for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

TEST(SoundMixing, ALoopStartsDucksAndStopsWithoutAClick) {
    SoundRecorder recorder;
    recorder.play(1, level_clip(20000), 1, true);
    recorder.advance(0.25);
    EXPECT_EQ(recorder.recording().back(), 20000);
    recorder.set_volume(1, 0.5f);
    recorder.advance(0.25);
    EXPECT_EQ(recorder.recording().back(), 10000);
    recorder.stop(1);
    recorder.advance(0.25);
    EXPECT_EQ(recorder.recording().back(), 0);
    EXPECT_LT(largest_jump(recorder.recording()), 100);
}

TEST(SoundMixing, ALoopStoppedAndStartedOnAlternateStepsSoundsSteady) {
    SoundRecorder recorder;
    const AudioClipPtr whisk = level_clip(10000);
    for (Voice voice = 1; voice <= 60; ++voice) {
        recorder.play(voice, whisk, 1, true);
        recorder.advance(1.0 / 120);
        recorder.stop(voice);
        recorder.advance(1.0 / 120);
    }
    const auto [low, high] = std::ranges::minmax(std::span(recorder.recording()).last(kSampleRate / 2));
    EXPECT_GT(low, 8500);
    EXPECT_LE(high, 10000);
}

TEST(SoundMixing, ManyLoudVoicesDoNotClip) {
    SoundRecorder recorder;
    for (Voice voice = 1; voice <= 8; ++voice) recorder.play(voice, level_clip(20000), 1, false);
    recorder.advance(0.1);
    const auto [low, high] = std::ranges::minmax(recorder.recording());
    EXPECT_GT(low, 20000);
    EXPECT_LT(high, 30000);
}

TEST(Speakers, AreAbsentWithoutADeviceAndNeverWaitForAClip) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_EQ(Speakers::open(), nullptr);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::promise<void> begun, may_finish;
    const auto slow = [&] {
        begun.set_value();
        may_finish.get_future().wait();
        return Samples(100);
    };
    const AudioClipPtr clip = std::make_shared<AudioClip>(AudioClip{"slow", 1, slow});
    const std::unique_ptr<Speakers> speakers = Speakers::open();
    ASSERT_NE(speakers, nullptr);
    speakers->prepare(clip);
    begun.get_future().wait();
    speakers->play(1, clip, 1, true);
    speakers->stop(1);
    may_finish.set_value();
}

}  // namespace
