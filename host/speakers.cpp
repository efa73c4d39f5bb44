#include "host/speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/diagnostics.h"

namespace {

constexpr int kBufferSamples = 1024;  // 23 ms: prompt, yet safe while a software renderer keeps the cores busy

std::nullptr_t play_silently(const std::string& why) {
    log_warning("The game plays on without sound: " + why + ".");
    return nullptr;
}

}  // namespace

std::unique_ptr<Speakers> Speakers::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return play_silently(SDL_GetError());
    // The driver that SDL settles on by itself may know of no device at all, and asking it for one anyway only fills
    // the terminal with its library's complaints. A driver that the user names is always asked.
    if (!SDL_getenv("SDL_AUDIODRIVER") && SDL_GetNumAudioDevices(0) == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return play_silently("there is no sound device");
    }
    // No change of format is allowed, so SDL converts to whatever the device wants.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return play_silently(why);
    }
    return std::unique_ptr<Speakers>(new Speakers);
}

Speakers::Speakers() : synthesiser_([this](std::stop_token stop) { synthesise(stop); }) {
    Mix_HookMusic(
        [](void* self, Uint8* bytes, int size) {
            static_cast<Speakers*>(self)->fill({reinterpret_cast<int16_t*>(bytes), size / sizeof(int16_t)});
        },
        this);
}

Speakers::~Speakers() {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speakers::prepare(const AudioClipPtr& clip) {
    const std::lock_guard lock(mutex_);
    samples_of(clip);
}

void Speakers::play(Voice voice, const AudioClipPtr& clip, float volume, bool loop) {
    const std::lock_guard lock(mutex_);
    mixer_.play(voice, samples_of(clip), clip->loop_from, volume, loop);
    const auto queued = std::ranges::find(waiting_, clip);
    if (queued != waiting_.end()) std::rotate(waiting_.begin(), queued, queued + 1);
}

void Speakers::set_volume(Voice voice, float volume) {
    const std::lock_guard lock(mutex_);
    mixer_.set_volume(voice, volume);
}

void Speakers::stop(Voice voice) {
    const std::lock_guard lock(mutex_);
    mixer_.stop(voice);
}

std::shared_ptr<Samples> Speakers::samples_of(const AudioClipPtr& clip) {
    std::shared_ptr<Samples>& samples = samples_[clip];
    if (!samples) {
        samples = std::make_shared<Samples>();
        waiting_.push_back(clip);
        clip_wanted_.notify_one();
    }
    return samples;
}

void Speakers::synthesise(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (clip_wanted_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
        const AudioClipPtr clip = waiting_.front();
        waiting_.pop_front();
        lock.unlock();
        Samples rendered = clip->render();
        lock.lock();
        *samples_[clip] = std::move(rendered);
    }
}

void Speakers::fill(std::span<int16_t> out) {
    const std::lock_guard lock(mutex_);
    mixer_.mix(out);
}
