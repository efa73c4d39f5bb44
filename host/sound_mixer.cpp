#include "host/sound_mixer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRise = 1 / (0.01f * kSampleRate);  // gain a sample
constexpr float kFall = 1 / (0.08f * kSampleRate);
constexpr float kCeiling = 0.89f * INT16_MAX;
constexpr float kLimiterRecovery = 1 / (0.15f * kSampleRate);

}  // namespace

float SoundMixer::Channel::next_sample() {
    gain += std::clamp((stopped ? 0 : volume) - gain, -kFall, kRise);
    if (loop && position >= samples->size()) position = loop_start;
    return position < samples->size() ? gain * (*samples)[position++] : 0;
}

bool SoundMixer::Channel::is_over() const {
    return (stopped && gain <= 0) || (!loop && !samples->empty() && position >= samples->size());
}

void SoundMixer::play(Voice voice, std::shared_ptr<const Samples> samples, float loop_from, float volume, bool loop) {
    // A loop that is started again while it dies away carries on, so that a hesitant finger does not make it stutter.
    for (Channel& channel : channels_) {
        if (loop && channel.loop && channel.stopped && channel.samples == samples) {
            channel.voice = voice;
            channel.volume = volume;
            channel.stopped = false;
            return;
        }
    }
    // A one-shot keeps its own attack; a tune may begin in the middle of a note that rings over from its end.
    const size_t loop_start = std::lround(loop_from * kSampleRate);
    channels_.push_back({voice, std::move(samples), loop_start, loop, volume, loop ? 0 : volume});
}

void SoundMixer::set_volume(Voice voice, float volume) {
    const auto channel = std::ranges::find(channels_, voice, &Channel::voice);
    if (channel != channels_.end()) channel->volume = volume;
}

void SoundMixer::stop(Voice voice) {
    const auto channel = std::ranges::find(channels_, voice, &Channel::voice);
    if (channel == channels_.end()) return;
    if (channel->position == 0) {
        channels_.erase(channel);  // never heard, so there is nothing to fade
    } else {
        channel->stopped = true;
    }
}

void SoundMixer::mix(std::span<int16_t> out) {
    for (int16_t& sample : out) {
        float sum = 0;
        for (Channel& channel : channels_) sum += channel.next_sample();
        limiter_gain_ += (1 - limiter_gain_) * kLimiterRecovery;
        if (std::abs(sum) * limiter_gain_ > kCeiling) limiter_gain_ = kCeiling / std::abs(sum);
        sample = static_cast<int16_t>(sum * limiter_gain_);
    }
    std::erase_if(channels_, [](const Channel& channel) { return channel.is_over(); });
}
