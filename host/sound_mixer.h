#pragma once

#include <span>
#include <vector>

#include "engine/audio/audio_port.h"

// Adds the playing voices into one signal, for the speakers and the recorder alike. No voice starts, stops or changes
// volume abruptly, and however many play at once the sum does not clip.
class SoundMixer {
public:
    // A voice is silent, and waits, while its samples are still empty.
    void play(Voice voice, std::shared_ptr<const Samples> samples, float loop_from, float volume, bool loop);
    void set_volume(Voice voice, float volume);
    void stop(Voice voice);

    void mix(std::span<int16_t> out);

private:
    struct Channel {
        Voice voice;
        std::shared_ptr<const Samples> samples;
        size_t loop_start;
        bool loop;
        float volume;
        float gain;  // follows the volume
        size_t position = 0;
        bool stopped = false;

        float next_sample();
        bool is_over() const;
    };

    std::vector<Channel> channels_;
    float limiter_gain_ = 1;
};
