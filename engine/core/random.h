#pragma once

#include <cstdint>

// A small generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    // From `low` up to, but not including, `high`; `low` when the range is empty.
    int integer(int low, int high) { return high > low ? low + static_cast<int>(next() % (high - low)) : low; }
    float real(float low = 0, float high = 1) { return low + (high - low) * ((next() >> 40) / 16777215.f); }

private:
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15u;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9u;
        z = (z ^ z >> 27) * 0x94D049BB133111EBu;
        return z ^ z >> 31;
    }

    std::uint64_t state_;
};

// The game's own seeded stream. Art and sound use a Random of their own, so that looks never change the play.
int random_int(int low, int high);
float random_float(float low, float high);
