#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/audio/audio_port.h"

// Brings the loud moments of a signal under a ceiling. It hears the signal a few milliseconds late, so that its gain
// has already glided down when a peak arrives: the wave is made smaller, never held flat against the ceiling.
class Limiter {
public:
    static constexpr size_t kLookAhead = kSampleRate / 200;  // 5 ms; what comes out is one sample less late

    explicit Limiter(float ceiling) : ceiling_(ceiling) { recent_gains_.fill(1); }

    // Takes the newest sample and gives the one from `kLookAhead - 1` samples before, limited.
    float next(float sample);

private:
    const float ceiling_;
    std::array<float, kLookAhead> delayed_{};
    // The gains that the samples not yet given out need, the smallest first: a sliding minimum.
    struct Need {
        size_t index;
        float gain;
    };
    std::array<Need, kLookAhead> needs_{};
    size_t first_need_ = 0, need_count_ = 0;
    float held_ = 1;  // the smallest gain needed soon, let back up slowly
    std::array<float, kLookAhead> recent_gains_;
    double sum_of_recent_gains_ = kLookAhead;
    size_t count_ = 0;
};

// Adds the playing voices into one signal, for the speakers and the recorder alike. No voice starts, stops or changes
// volume abruptly, and however many play at once the sum does not clip. Voices of one clip that start together are
// heard as one.
class SoundMixer {
public:
    // Two decibels under full scale, so that what a converter draws between the samples does not clip either.
    static constexpr float kCeiling = 0.79f * INT16_MAX;

    // A voice is silent, and waits, while its samples are still empty.
    void play(Voice voice, std::shared_ptr<const Samples> samples, float loop_from, float volume, bool loop);
    void set_volume(Voice voice, float volume);
    void stop(Voice voice);

    void mix(std::span<int16_t> out);

private:
    struct Start {
        Voice voice;
        float volume;
    };
    struct Channel {
        std::vector<Start> starts;  // the voices it plays for; none once they are all stopped
        std::shared_ptr<const Samples> samples;
        size_t loop_start;
        bool loop;
        float volume;  // the loudest start's, and 0 once stopped
        float gain;    // follows the volume
        size_t position = 0;

        void heed_volumes();
        float next_sample();
        bool is_over() const;
    };

    std::vector<Channel>::iterator channel_of(Voice voice);

    std::vector<Channel> channels_;
    Limiter limiter_{kCeiling};
};
