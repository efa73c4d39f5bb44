#pragma once

#include "content/art/model.h"

// `count` copies of a piece strewn over a disc, each tipped by up to `tumble` degrees.
inline Model strewn(const Model& piece, int count, float radius, int seed = 1, float tumble = 12) {
    Model m;
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        const Place place = at().turn(seed * 70).move(sunflower(i, count, radius, dice(0, .04f)));
        m.add(piece, place.turn(dice(0, 360)).roll(dice.spread(tumble)));
    }
    return m;
}
