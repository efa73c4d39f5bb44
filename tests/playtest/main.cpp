/*
 * Runs one activity from the command line and reports the outcome as an exit code.
 * `choose_activity` turns the verb and its subject into a function, and `run` builds a device from
 * the remaining options and hands it over. The code is 0 for a run without trouble, 1 for a failed
 * activity or engine errors, and 2, with the usage, for arguments that make no sense.
 */
#include <cstdio>

#include "tests/playtest/hints_in_picture.h"
#include "tests/playtest/playthrough.h"
#include "tests/playtest/unscripted.h"

namespace {

constexpr const char* kUsage = R"(usage: playtest list
       playtest play NAME [options]        a playthrough, from launch back to the hub
       playtest bench NAME [options]       the same while drawing; prints its figures as JSON
       playtest replay FILE [options]      the touches in FILE and nothing else
       playtest monkey SECONDS [options]   random touches
options: --screen WxH  --seed N  --impatient  --shots DIR  --sound FILE  --record FILE  --trace FILE
         --stamps N (the cake is frosted until it carries N stamps)
)";

// Wrong words are refused here, before a device is built. A monkey's time that is no number ends
// in the usage too, because `std::stod` throws the same exception type.
std::function<void(Device&)> choose_activity(const std::string& verb, const std::string& subject) {
    if (verb == "replay") return [=](Device& device) { replay(device, subject); };
    if (verb == "monkey") return [seconds = std::stod(subject)](Device& device) { monkey(device, seconds); };
    if (verb != "play" && verb != "bench") throw std::invalid_argument("unknown verb " + verb);
    if (!Playthrough::all().contains(subject)) throw std::invalid_argument("no playthrough is named " + subject);
    return [=](Device& device) {
        Player player(device);
        // Lives as long as the script runs, so the hands are watched on every step of it.
        const HintsInPicture hints(device);
        Playthrough::all().at(subject)(player);
    };
}

int run(const std::vector<std::string>& words) {
    if (words.size() == 1 && words[0] == "list") {
        for (const auto& [name, script] : Playthrough::all()) std::puts(name.c_str());
        return 0;
    }
    if (words.size() < 2) throw std::invalid_argument("too few arguments");
    auto activity = choose_activity(words[0], words[1]);
    Options options = parse_options(std::span(words).subspan(2));
    // Not an option of its own: the verb alone decides it.
    options.bench = words[0] == "bench";

    // Built outside the inner `try`, so that after a failure its clock, `finish` and error count
    // can still be used.
    Device device(options);
    bool finished = true;
    try {
        activity(device);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "playtest: at %.1f s: %s\n", device.now(), failure.what());
        finished = false;
    }
    device.finish();
    if (device.errors() > 0) std::fprintf(stderr, "playtest: %d engine errors\n", device.errors());
    return finished && device.errors() == 0 ? 0 : 1;
}

}  // namespace

int main(int count, char** arguments) {
    try {
        return run({arguments + 1, arguments + count});
    } catch (const std::invalid_argument& mistake) {
        // Must come before the wider handler, which would catch this type as well and return 1.
        std::fprintf(stderr, "playtest: %s\n%s", mistake.what(), kUsage);
        return 2;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "playtest: %s\n", failure.what());
        return 1;
    }
}
