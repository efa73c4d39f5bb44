#pragma once

#include "engine/audio/audio_clip.h"

// One playing of a clip. Numbers are never used twice.
using Voice = uint64_t;

// Where sounds go. The engine keeps track of what is playing by itself and only tells the port.
class AudioPort {
public:
    virtual ~AudioPort() = default;

    // The clip may be played soon.
    virtual void prepare(const AudioClipPtr& clip) = 0;
    virtual void play(Voice voice, const AudioClipPtr& clip, float volume, bool loop) = 0;
    // Both ignore a voice that has ended.
    virtual void set_volume(Voice voice, float volume) = 0;
    virtual void stop(Voice voice) = 0;
    // A step of this much real time has been run. Only a port without a clock of its own cares.
    virtual void advance(double /*seconds*/) {}
};
