/*
 * Reads the words from left to right into an `Options`, where whatever is not named keeps its
 * default, and throws at the first word it cannot use.
 */
#include "tests/playtest/options.h"

#include <cstdio>
#include <map>
#include <stdexcept>

Options parse_options(std::span<const std::string> words) {
    Options options;
    const std::map<std::string, std::string*> paths{{"--shots", &options.shots},
                                                    {"--sound", &options.sound},
                                                    {"--record", &options.record},
                                                    {"--trace", &options.trace}};
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& option = words[i];
        if (option == "--impatient") {
            options.impatient = true;
            continue;
        }
        // Moves on to the value, so `words[i]` below is no longer the option itself.
        if (++i == words.size()) throw std::invalid_argument("no value after " + option);
        const char* value = words[i].c_str();
        char rest = 0;
        bool understood = paths.contains(option);
        if (understood) *paths.at(option) = value;
        // The extra `%c` catches anything left over: "12" fills one field and passes, while "12x"
        // fills two and is refused.
        if (option == "--seed") understood = std::sscanf(value, "%lu%c", &options.seed, &rest) == 1;
        if (option == "--stamps") understood = std::sscanf(value, "%d%c", &options.stamps, &rest) == 1;
        if (option == "--screen") {
            glm::ivec2& size = options.screen;
            // "800x600" fills two fields and passes. "800x600p" fills three, and "0x600" fails the
            // test for size.
            understood = std::sscanf(value, "%dx%d%c", &size.x, &size.y, &rest) == 2 && size.x > 0 && size.y > 0;
        }
        if (!understood) throw std::invalid_argument("cannot use " + option + " " + value);
    }
    return options;
}
