#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <future>

#include "engine/core/math.h"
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
    const auto [low, high] = std::ranges::minmax(std::span(recorder.recording()).subspan(Limiter::kLookAhead));
    EXPECT_GT(low, 20000);
    EXPECT_LE(high, SoundMixer::kCeiling);
}

// However many things ask for one chime in a moment, it is heard once and at its own level, for as long as any of them
// still wants it; a little later it is heard again, and other clips always sound with it.
TEST(SoundMixing, OneClipStartedSeveralTimesTogetherIsHeardOnce) {
    SoundRecorder recorder;
    const AudioClipPtr chime = level_clip(5000), tap = level_clip(3000);
    recorder.play(1, chime, 1, false);
    recorder.play(2, chime, 1, false);
    recorder.play(3, tap, 1, false);
    recorder.advance(0.005);
    recorder.play(4, chime, 1, false);
    recorder.advance(0.02);
    EXPECT_EQ(recorder.recording().back(), 8000);
    recorder.stop(1);
    recorder.stop(2);
    recorder.set_volume(4, 0.5f);
    recorder.advance(0.05);
    EXPECT_EQ(recorder.recording().back(), 5500);
    recorder.play(5, chime, 1, false);
    recorder.advance(0.02);
    EXPECT_EQ(recorder.recording().back(), 10500);

    recorder.advance(0.1);
    recorder.play(6, chime, 1, false);
    recorder.advance(0.005);
    recorder.stop(6);  // started over by the same source
    recorder.play(7, chime, 1, false);
    recorder.advance(0.02);
    EXPECT_EQ(recorder.recording().back(), 5000);
}

// Half a second, which swells in and dies away over 20 ms.
AudioClipPtr sine_clip(float pitch, float size) {
    const auto render = [=] {
        constexpr size_t kLength = kSampleRate / 2, kFade = kSampleRate / 50;
        Samples samples(kLength);
        for (size_t i = 0; i < kLength; ++i) {
            const float fade = std::min({1.f, static_cast<float>(i) / kFade, static_cast<float>(kLength - i) / kFade});
            const float swell = 0.5f - 0.5f * std::cos(kPi * fade);
            samples[i] = static_cast<int16_t>(std::lround(size * swell * std::sin(kTau * pitch * i / kSampleRate)));
        }
        return samples;
    };
    return std::make_shared<AudioClip>(AudioClip{"sine", 0.5f, render});
}

int largest_bend(std::span<const int16_t> samples) {
    int largest = 0;
    for (size_t i = 2; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    }
    return largest;
}

// Two taps that come together are too loud for the speakers. Held flat against the ceiling, the wave would crackle.
TEST(SoundMixing, ALoudMomentIsMadeSmallerAndNotCutFlat) {
    constexpr float kPitch = 440;
    SoundRecorder recorder;
    recorder.play(1, sine_clip(kPitch, 16000), 1, false);
    recorder.advance(0.1);
    recorder.play(2, sine_clip(kPitch, 16000), 1, false);
    recorder.advance(0.6);
    const std::span<const int16_t> heard(recorder.recording());
    EXPECT_LE(std::ranges::max(heard), SoundMixer::kCeiling);
    EXPECT_GE(std::ranges::max(heard), 0.9f * SoundMixer::kCeiling);
    // A sine wave as loud as the ceiling bends this much from one sample to the next; the gain's glide adds little.
    const float sine_bend = SoundMixer::kCeiling * std::pow(kTau * kPitch / kSampleRate, 2.f);
    EXPECT_LT(largest_bend(heard), 2 * sine_bend);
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

// Whatever this machine has: a device, none, or one that cannot be opened.
TEST(Speakers, SayAtMostOneLineOfTheirOwnWhenTheyCannotPlay) {
    const std::string said = testing::TempDir() + "speakers-said.txt";
    const pid_t opener = fork();
    ASSERT_NE(opener, -1);
    if (opener == 0) {
        dup2(fileno(std::fopen(said.c_str(), "w")), STDERR_FILENO);
        unsetenv("SDL_AUDIODRIVER");
        Speakers::open();
        std::fflush(stderr);
        _exit(0);
    }
    ASSERT_EQ(waitpid(opener, nullptr, 0), opener);
    std::ifstream lines(said);
    std::vector<std::string> heard;
    for (std::string line; std::getline(lines, line);) heard.push_back(line);
    EXPECT_LE(heard.size(), 1) << testing::PrintToString(heard);
    for (const std::string& line : heard)
        EXPECT_TRUE(line.starts_with("warning: The game plays on without sound")) << line;
}

}  // namespace
