#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "host/sound_mixer.h"

// The machine's sound device. Clips are synthesised on a thread of their own, so no frame ever waits for one; a voice
// whose clip is not ready begins as soon as it is.
class Speakers : public AudioPort {
public:
    // Nothing if there is no sound device, which it then says in one line.
    static std::unique_ptr<Speakers> open();
    ~Speakers() override;

    void prepare(const AudioClipPtr& clip) override;
    void play(Voice voice, const AudioClipPtr& clip, float volume, bool loop) override;
    void set_volume(Voice voice, float volume) override;
    void stop(Voice voice) override;

private:
    Speakers();
    std::shared_ptr<Samples> samples_of(const AudioClipPtr& clip);
    void synthesise(std::stop_token stop);
    void fill(std::span<int16_t> out);

    std::mutex mutex_;  // guards everything below, the samples included
    SoundMixer mixer_;
    std::map<AudioClipPtr, std::shared_ptr<Samples>> samples_;
    std::deque<AudioClipPtr> waiting_;
    std::condition_variable_any clip_wanted_;
    std::jthread synthesiser_;
};
