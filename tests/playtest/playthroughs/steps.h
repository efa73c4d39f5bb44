// What the playthroughs of several dishes share.
#pragma once

#include "tests/playtest/player.h"

// Swipes long enough to work a door, a lid or a lever.
inline constexpr Vec2 kUpward{0, 90}, kDownward{0, -90};

inline Condition door_swung(const Player& player, int times) { return player.traced("sound", "oven-door", times); }

inline void expect_once(const Player& player, std::initializer_list<const char*> messages) {
    for (const char* message : messages) player.expect_times("message", message, 1);
}
