// The analytics events of a level, by its number on the hub.
#pragma once

#include "engine/services/analytics.h"

inline void log_level_started(int level) { log_event("LevelProgression", "Started", "Level" + std::to_string(level)); }

inline void log_level_completed(int level) {
    log_event("LevelProgression", "Completed", "Level" + std::to_string(level));
}
