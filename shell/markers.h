// Components without behaviour, which only label an object in a scene.
#pragma once

#include "engine/core/component.h"

class RewardScript : public Component {
public:
    // The thirteen levels in the hub's order.
    enum class RewardType {
        simplecake,
        CupCake,
        PanCake,
        WhiteCandy,
        DoughNut1,
        PumpkinCandy,
        Doughnut2,
        BlueCandy,
        Burger,
        DoughNut3,
        FrankSusage,
        OnePotWonder,
        PizzaMaker,
    };

    RewardType rewardType = RewardType::simplecake;
};

class EmojiList : public Component {
public:
    static constexpr const char* cakeEmoji1 = "🤤";
    static constexpr const char* cakeEmoji2 = "🎂";
    static constexpr const char* cakeEmoji3 = "🎂";
    static constexpr const char* cakeEmoji4 = "🙅";
    static constexpr const char* cakeEmoji5 = "🎂";
};

class ReferencedFrom : public Component {};
