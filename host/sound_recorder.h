#pragma once

#include <map>
#include <string>

#include "host/sound_mixer.h"

// Stands in for the speakers and keeps what they would have played, step by step, however fast the game is run.
class SoundRecorder : public AudioPort {
public:
    void prepare(const AudioClipPtr&) override {}
    void play(Voice voice, const AudioClipPtr& clip, float volume, bool loop) override;
    void set_volume(Voice voice, float volume) override { mixer_.set_volume(voice, volume); }
    void stop(Voice voice) override { mixer_.stop(voice); }
    void advance(double seconds) override;

    const Samples& recording() const { return recording_; }
    // 16-bit stereo. False if the file could not be written.
    bool save_wav(const std::string& path) const;

private:
    SoundMixer mixer_;
    std::map<AudioClipPtr, std::shared_ptr<const Samples>> rendered_;
    Samples recording_;
    double seconds_ = 0;
};
