/*
 * Starts and stops voices and decides by the engine's own clock when they end, never asking the
 * port. play() registers the source with AudioSystem, which after each step drops finished sources
 * and passes on changed volumes. The port may be null, and the bookkeeping is the same without it.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/world.h"

// Knows the sources that are playing, and keeps the port in step with them.
class AudioSystem : public System {
public:
    AudioPort* port = nullptr;
    std::vector<Ref<AudioSource>> playing;
    bool app_paused = false;

    float heard_volume(const AudioSource& source) const {
        const bool frozen = source.loop && !source.is_music && time_scale() == 0;
        return app_paused || frozen ? 0 : source.volume;
    }

    void send_volume(AudioSource& source) const {
        // The last volume sent is remembered, so the port hears only of changes.
        if (!port || !source.voice_ || heard_volume(source) == source.sent_volume_) return;
        source.sent_volume_ = heard_volume(source);
        port->set_volume(source.voice_, source.sent_volume_);
    }

    void after_step() override {
        std::erase_if(playing, [](const Ref<AudioSource>& source) { return !source || !source->is_playing(); });
        for (AudioSource& source : playing) send_volume(source);
        if (port) port->advance(real_frame_time());
    }
};

namespace {

AudioSystem& audio() { return world().system<AudioSystem>(); }

Voice last_voice = 0;  // not reset at a launch: a port may serve several

}  // namespace

void AudioSource::play() {
    if (!clip) throw EngineError(object().name + " has an audio source without a clip");
    if (!is_enabled() || !object().is_active()) return;
    stop();
    // Incrementing first makes the first voice 1, which keeps 0 free to mean stopped.
    voice_ = ++last_voice;
    ends_at_ = real_time() + clip->seconds;
    sent_volume_ = audio().heard_volume(*this);
    audio().playing.push_back(*this);
    trace("sound", clip->name);
    if (audio().port) audio().port->play(voice_, clip, sent_volume_, loop);
}

void AudioSource::stop() {
    if (!voice_) return;
    if (audio().port) audio().port->stop(voice_);
    voice_ = 0;
    std::erase_if(audio().playing, [this](const Ref<AudioSource>& source) { return source.is(*this); });
}

// The slack absorbs rounding in summed steps: a sound due to end at 2.5 counts as over at
// 2.499999. `voice_` stays set after a natural end, so it alone does not prove that a sound is
// playing.
bool AudioSource::is_playing() const { return voice_ && (loop || real_time() < ends_at_ - kTimeSlack); }

void AudioSource::on_created() {
    if (clip && audio().port) audio().port->prepare(clip);
}

void AudioSource::on_enabled() {
    if (play_when_enabled) play();
}

// No step runs while the application is paused, so the port is told at once.
void AudioSource::on_app_paused(bool paused) {
    audio().app_paused = paused;
    audio().send_volume(*this);
}

std::vector<Ref<AudioSource>> playing_sources() {
    // Works on a copy, because the system's own list is pruned only after a step and may still
    // hold ended sources.
    std::vector<Ref<AudioSource>> sources = audio().playing;
    std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source || !source->is_playing(); });
    return sources;
}

void set_audio_port(AudioPort* port) { audio().port = port; }
