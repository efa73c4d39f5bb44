#pragma once

#include "engine/audio/audio_port.h"
#include "engine/core/component.h"

// Plays one clip, equally loud wherever its object is. It keeps time by the steps, so it answers the same with or
// without speakers, and it stops when its object is hidden or destroyed.
// A looping effect stands for something going on in the game, and is silent while game time is frozen.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1;
    bool loop = false;
    bool is_music = false;
    bool play_when_enabled = false;

    // From the beginning, even if it is playing.
    void play();
    void stop();
    bool is_playing() const;

private:
    friend class AudioSystem;

    void on_created() override;
    void on_enabled() override;
    void on_disabled() override { stop(); }
    void on_app_paused(bool paused) override;

    Voice voice_ = 0;  // 0 when stopped
    double ends_at_ = 0;
    float sent_volume_ = 0;
};

std::vector<Ref<AudioSource>> playing_sources();

// Call it before the first scene. The port must outlive the world. Without one, nothing is ever synthesised.
void set_audio_port(AudioPort* port);
