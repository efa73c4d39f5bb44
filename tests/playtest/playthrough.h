#pragma once

#include "tests/playtest/player.h"

// A named list of gestures, from launch to the hub. Each file in playthroughs/ declares its own:
//
//     const Playthrough kCake("cake", play_cake);
class Playthrough {
public:
    using Script = std::function<void(Player&)>;

    Playthrough(std::string name, Script script) { all()[std::move(name)] = std::move(script); }

    static std::map<std::string, Script>& all() {
        static std::map<std::string, Script> scripts;
        return scripts;
    }
};
