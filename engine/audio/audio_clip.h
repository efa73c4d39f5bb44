#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

inline constexpr int kSampleRate = 44100;
using Samples = std::vector<int16_t>;  // mono

// A sound whose name and length are known up front. Only an audio port ever asks for the samples, so a game without
// speakers makes none.
struct AudioClip {
    std::string name;
    float seconds = 0;
    // Makes the samples. It may be called on any thread, so it must not touch the world.
    std::function<Samples()> render;
    // A looping source plays from the beginning once and from this time ever after. Every effect made to loop has one.
    float loop_from = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
