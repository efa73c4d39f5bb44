/*
 * Writes diagnostics to stderr and hands the same text through `trace` to the current world's
 * `on_trace` callback, when there is one.
 */
#include "engine/core/diagnostics.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/world.h"

namespace {

// A string_view need not end in a zero byte, so its length goes along as the precision.
void print(const char* prefix, std::string_view line) {
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

bool debug_lines_wanted() {
    // Read once, at the first debug line; later changes to the environment go unnoticed.
    static const char* const setting = std::getenv("LITTLE_WHISK_LOG");
    return setting && std::string_view(setting) == "1";
}

}  // namespace

void trace(std::string_view kind, std::string_view name) {
    if (has_world() && world().on_trace) world().on_trace(kind, name);
}

void debug_log(std::string_view line) {
    if (debug_lines_wanted()) print("", line);
    trace("log", line);
}

void log_warning(std::string_view line) {
    print("warning: ", line);
    trace("log", line);
}

void report_error(std::string_view what) {
    print("engine error: ", what);
    trace("error", what);
}
