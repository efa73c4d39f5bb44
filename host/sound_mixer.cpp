#include "host/sound_mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float kRise = 1 / (0.01f * kSampleRate);  // gain a sample
constexpr float kFall = 1 / (0.08f * kSampleRate);
constexpr float kLimiterRecovery = 1 / (0.15f * kSampleRate);
// Starts of one clip closer together than this are heard as one. It spans the speakers' longest wait between mixes.
constexpr size_t kTogether = kSampleRate / 40;  // 25 ms

}  // namespace

// Why the ceiling holds: the gain is the average of the last `kLookAhead` held gains. Each of those is no larger than
// the smallest need in a window of `kLookAhead` samples, and every one of those windows holds the sample now given out.
float Limiter::next(float sample) {
    const size_t slot = count_ % kLookAhead;
    delayed_[slot] = sample;

    const float need = std::abs(sample) > ceiling_ ? ceiling_ / std::abs(sample) : 1;
    if (need_count_ > 0 && needs_[first_need_].index + kLookAhead <= count_) {
        first_need_ = (first_need_ + 1) % kLookAhead;
        --need_count_;
    }
    while (need_count_ > 0 && needs_[(first_need_ + need_count_ - 1) % kLookAhead].gain >= need) --need_count_;
    needs_[(first_need_ + need_count_++) % kLookAhead] = {count_, need};

    held_ = std::min(needs_[first_need_].gain, held_ + (1 - held_) * kLimiterRecovery);
    sum_of_recent_gains_ += held_ - std::exchange(recent_gains_[slot], held_);
    ++count_;
    const float gain = static_cast<float>(sum_of_recent_gains_ / kLookAhead);
    return std::clamp(delayed_[count_ % kLookAhead] * gain, -ceiling_, ceiling_);
}

void SoundMixer::Channel::heed_volumes() {
    volume = starts.empty() ? 0 : std::ranges::max(starts, {}, &Start::volume).volume;
}

float SoundMixer::Channel::next_sample() {
    gain += std::clamp(volume - gain, -kFall, kRise);
    if (loop && position >= samples->size()) position = loop_start;
    return position < samples->size() ? gain * (*samples)[position++] : 0;
}

bool SoundMixer::Channel::is_over() const {
    return (starts.empty() && gain <= 0) || (!loop && !samples->empty() && position >= samples->size());
}

std::vector<SoundMixer::Channel>::iterator SoundMixer::channel_of(Voice voice) {
    return std::ranges::find_if(channels_, [voice](const Channel& channel) {
        return std::ranges::find(channel.starts, voice, &Start::voice) != channel.starts.end();
    });
}

void SoundMixer::play(Voice voice, std::shared_ptr<const Samples> samples, float loop_from, float volume, bool loop) {
    for (Channel& channel : channels_) {
        if (channel.samples != samples || channel.loop != loop) continue;
        // A loop that is started again while it dies away carries on, so that a hesitant finger does not make it
        // stutter. A one-shot started again as it begins is heard once, at its own level: stacked, the copies would
        // only be louder, and then squashed by the limiter.
        if (loop ? channel.starts.empty() : channel.position < kTogether) {
            channel.starts.push_back({voice, volume});
            channel.heed_volumes();
            return;
        }
    }
    // A one-shot keeps its own attack; a tune may begin in the middle of a note that rings over from its end.
    const size_t loop_start = std::lround(loop_from * kSampleRate);
    channels_.push_back({{{voice, volume}}, std::move(samples), loop_start, loop, volume, loop ? 0 : volume});
}

void SoundMixer::set_volume(Voice voice, float volume) {
    const auto channel = channel_of(voice);
    if (channel == channels_.end()) return;
    std::ranges::find(channel->starts, voice, &Start::voice)->volume = volume;
    channel->heed_volumes();
}

void SoundMixer::stop(Voice voice) {
    const auto channel = channel_of(voice);
    if (channel == channels_.end()) return;
    std::erase_if(channel->starts, [voice](const Start& start) { return start.voice == voice; });
    channel->heed_volumes();
    if (channel->starts.empty() && channel->position == 0) channels_.erase(channel);  // never heard: nothing to fade
}

void SoundMixer::mix(std::span<int16_t> out) {
    for (int16_t& sample : out) {
        float sum = 0;
        for (Channel& channel : channels_) sum += channel.next_sample();
        sample = static_cast<int16_t>(limiter_.next(sum));
    }
    std::erase_if(channels_, [](const Channel& channel) { return channel.is_over(); });
}
