#pragma once

#include <string>

#include "engine/core/per_launch.h"
#include "generated/settings.h"

// Preference keys, link addresses, and the values that carry a choice from one scene to the next.
struct MyConstants {
    static constexpr const char* KEY_SOUND = "keysound";  // the music switch
    static constexpr const char* SFX_KEY_SOUND = "SfxKeySound";
    // True once the first launch has been handled, despite its name.
    static constexpr const char* KEY_IS_APP_LAUNCHED_FIRST_TIME = "isapplaunchedfirsttime";

    static inline PerLaunch<int> CATEGORY_INT{1};         // the variant of the level being opened
    static inline PerLaunch<std::string> LEVEL_NAME{""};  // the scene that the fill-bar loader opens
    static inline PerLaunch<int> PATTY_NUMBER{1};         // 1 beef, 2 chicken, 3 steak

    static constexpr const char* RATE_URL = settings::kRateUrl;
    static constexpr const char* MORE_GAMES = settings::kMoreGamesUrl;
    static constexpr const char* PRIVACY = settings::kPrivacyUrl;
};

namespace DonutGame {
using ::MyConstants;
}

namespace pizzamaker {
using ::MyConstants;
}

namespace susuage {

// The same switches and addresses, but a scene name of its own.
struct MyConstants : ::MyConstants {
    static inline PerLaunch<std::string> LEVEL_NAME{"SausageSandwich"};
    static constexpr const char* MORE_URL = MORE_GAMES;
};

}  // namespace susuage
