/*
 * Renders each clip once, on its first play, and mixes the voices on the caller's clock instead of
 * a sound device's. Playing, stopping and volume changes only alter the mixer; samples come into
 * being in `advance`, so a call made between two steps is heard from the start of the next. What
 * has piled up can be written out as a WAV file at any moment.
 */
#include "host/sound_recorder.h"

#include <cmath>
#include <fstream>

namespace {

void append_little_endian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

}  // namespace

void SoundRecorder::play(Voice voice, const AudioClipPtr& clip, float volume, bool loop) {
    std::shared_ptr<const Samples>& samples = rendered_[clip];
    if (!samples) samples = std::make_shared<Samples>(clip->render());
    mixer_.play(voice, samples, clip->loop_from, volume, loop);
}

void SoundRecorder::advance(double seconds) {
    // The running total is rounded, not each step, so the errors do not add up: three steps of
    // 10.4 samples end at 10, 21 and 31, where rounding each would give 30. A step may add no
    // sample at all.
    seconds_ += seconds;
    const size_t recorded = recording_.size();
    recording_.resize(std::llround(seconds_ * kSampleRate));
    mixer_.mix(std::span(recording_).subspan(recorded));
}

bool SoundRecorder::save_wav(const std::string& path) const {
    constexpr uint32_t kSpeakers = 2, kSampleSize = 2, kFrameSize = kSpeakers * kSampleSize;
    // The 36 bytes are 4 for "WAVE", 8 + 16 for the format chunk and 8 for the head of the data
    // chunk.
    constexpr uint32_t kRestOfHeaderSize = 36, kFormatSize = 16, kPlainSamples = 1;
    const uint32_t data_size = recording_.size() * kFrameSize;

    std::string bytes = "RIFF";
    append_little_endian(bytes, kRestOfHeaderSize + data_size, 4);
    bytes += "WAVEfmt ";
    append_little_endian(bytes, kFormatSize, 4);
    append_little_endian(bytes, kPlainSamples, 2);
    append_little_endian(bytes, kSpeakers, 2);
    append_little_endian(bytes, kSampleRate, 4);
    append_little_endian(bytes, kSampleRate * kFrameSize, 4);
    append_little_endian(bytes, kFrameSize, 2);
    append_little_endian(bytes, 8 * kSampleSize, 2);
    bytes += "data";
    append_little_endian(bytes, data_size, 4);
    for (int16_t sample : recording_) {
        // The one mixed signal goes to both speakers. A negative sample wraps when widened and its
        // low two bytes are kept: -2 is written as FE FF.
        for (uint32_t speaker = 0; speaker < kSpeakers; ++speaker) append_little_endian(bytes, sample, kSampleSize);
    }

    std::ofstream file(path, std::ios::binary);
    return static_cast<bool>(file << bytes << std::flush);
}
