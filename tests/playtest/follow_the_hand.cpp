// A child who cannot read and knows no recipe gets to the end of every dish by copying the hint hand, whatever else it
// touches on the way. It takes the options of `playtest play`, after an optional level number; the bread is 14.
#include <cstdio>

#include "tests/playtest/monkey.h"
#include "tests/playtest/playthroughs/opening.h"

namespace {

constexpr int kBread = 14;
// In seconds: how long the child may be up to mischief, and how long it may then take to finish.
constexpr double kMischief = 400, kPatience = 600;

bool finishes(int level, const Options& options) {
    Device device(options);
    Player player(device);
    level == kBread ? open_bread(player) : open_level(player, level);
    Monkey child(device);
    child.stays_in_level = true;
    const double began = device.now();
    while (!at_hub().holds() && device.now() < began + kMischief + kPatience) {
        const bool strays = options.impatient && device.now() < began + kMischief && child.chance(0.6f);
        strays ? child.make_mischief() : child.copy_the_hand();
    }
    device.shoot("end of level " + std::to_string(level));
    device.finish();
    if (!at_hub().holds()) std::printf("the hand does not lead to the end of level %d\n", level);
    return at_hub().holds() && device.errors() == 0;
}

}  // namespace

int main(int count, char** arguments) {
    try {
        const std::vector<std::string> words(arguments + 1, arguments + count);
        const int only = words.empty() ? 0 : std::atoi(words[0].c_str());
        const Options options = parse_options(std::span(words).subspan(only ? 1 : 0));
        bool all_finish = true;
        for (int level = only ? only : 1; level <= (only ? only : kBread); ++level)
            all_finish &= finishes(level, options);
        return all_finish ? 0 : 1;
    } catch (const std::exception& failure) {
        std::printf("FAILED: %s\n", failure.what());
        return 1;
    }
}
