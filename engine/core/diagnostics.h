#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// A fault of a scene or a component. Thrown inside a callback, it is reported and ends only that callback.
struct EngineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Tells whoever watches the game what happened. Kinds: "scene", "message", "log", "sound", "analytics", "error".
void trace(std::string_view kind, std::string_view name);
// A debug line: traced, and printed when LITTLE_WHISK_LOG=1.
void debug_log(std::string_view line);
// Trouble outside the game, such as a file that cannot be written: traced as a debug line, and always printed.
void log_warning(std::string_view line);
// Reports an engine error and carries on.
void report_error(std::string_view what);
