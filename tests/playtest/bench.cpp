/*
 * Gathers the timings of a playthrough and sums them up as JSON. Each step counts either as a
 * scene load, which includes drawing the first picture, or as an ordinary step. Ordinary steps are
 * all timed, and every fortieth of them is followed by a timed draw that also updates the peaks of
 * draw calls and triangles.
 */
#include "tests/playtest/bench.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "host/offscreen.h"

namespace {

constexpr int kStepsBetweenDraws = 40;
const auto kProcessStart = std::chrono::steady_clock::now();

double rounded(double value) { return std::round(value * 100) / 100; }

double percentile(std::vector<double> values, double share) {
    // A run too short for a sampled draw reports 0 instead of indexing an empty list.
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // The index is rounded down and gives a measured value, not one in between: for 200 values and
    // a share of 0.99 it is 0.99 * 199 = 197.01, so 197.
    return rounded(values[static_cast<size_t>(share * (values.size() - 1))]);
}

}  // namespace

double wall_ms() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart).count();
}

void Bench::after_step(double began, bool opened_scene, Offscreen& screen) {
    if (opened_scene) {
        // A load lasts until the scene's first picture is there.
        screen.prepare();
        screen.draw();
        // Zero means that no picture has been drawn yet. The first one is timed from the start of
        // the process, so it includes start-up; later loads count from their own step, and the
        // slowest is kept.
        if (first_frame_ms_ == 0) {
            first_frame_ms_ = wall_ms();
        } else {
            scene_load_ms_ = std::max(scene_load_ms_, wall_ms() - began);
        }
        return;
    }
    double stepped = wall_ms();
    step_ms_.push_back(stepped - began);
    if (step_ms_.size() % kStepsBetweenDraws != 0) return;
    screen.draw();
    draw_ms_.push_back(wall_ms() - stepped);
    draw_calls_ = std::max<long>(draw_calls_, screen.stats().draw_calls);
    triangles_ = std::max<long>(triangles_, screen.stats().triangles);
}

std::string Bench::report() const {
    rusage usage{};
    // Linux gives ru_maxrss in kilobytes, so dividing by 1024 below yields megabytes.
    getrusage(RUSAGE_SELF, &usage);
    return nlohmann::ordered_json{{"step_ms_p99", percentile(step_ms_, 0.99)},
                                  {"draw_ms_p50", percentile(draw_ms_, 0.5)},
                                  {"draw_ms_p99", percentile(draw_ms_, 0.99)},
                                  {"draw_calls_max", draw_calls_},
                                  {"triangles_max", triangles_},
                                  {"scene_load_ms_max", rounded(scene_load_ms_)},
                                  {"first_frame_ms", rounded(first_frame_ms_)},
                                  {"peak_rss_mb", usage.ru_maxrss / 1024}}
        .dump();
}
