/*
 * Lists the chef's moves as key postures, with angles in degrees. Most moves spell out one half of
 * a loop and let both_ways append its mirror image, so the loop ends where it can start again.
 * Both arms and both legs are written as for the right side, so one Arm constant fits either.
 */
#include "content/props/chef/moves.h"

#include <utility>

namespace chef {
namespace {

// The upper arm is almost level at 86, and the elbow's 44 carries the forearm on to about 130
// degrees from hanging.
constexpr Arm kRaised{{0, 24, 86}, {10, 0, 44}};
constexpr Arm kSpread{{16, 0, 78}, {0, 0, 18}};
constexpr Arm kOnHip{{10, 0, 66}, {24, 0, -76}};
// This and kTogether alternate to make a clap: the shoulder keeps its 58 forwards while y swings
// from -28 to 3 and the elbow folds further in.
constexpr Arm kApart{{58, -28, 0}, {38, 0, -8}};
constexpr Arm kTogether{{58, 3, 0}, {52, 0, -34}};

// Limbs are swapped without changing signs, since both sides are stored as for the right. Body and
// head have no partner, so their y and z are negated instead.
Posture mirror_image(Posture posture) {
    posture.shift.x = -posture.shift.x;
    posture.body = for_side(posture.body, -1);
    posture.head = for_side(posture.head, -1);
    std::swap(posture.left, posture.right);
    std::swap(posture.left_leg, posture.right_leg);
    return posture;
}

// The postures, then the same to the other side.
std::vector<Posture> both_ways(std::vector<Posture> postures) {
    // The count is taken before the loop because the vector grows inside it; testing size() each
    // time would never end. Two postures become four.
    for (size_t i = 0, count = postures.size(); i < count; i++) postures.push_back(mirror_image(postures[i]));
    return postures;
}

}  // namespace

Posture waving() { return {.body = {0, 0, 2}, .head = {0, 0, 4}, .left = kOnHip, .right = kRaised}; }

std::vector<Move> all_moves() {
    const Arm loose{{0, 0, 34}, {24, 0, -8}}, forward{{34, 0, 26}, {30, 0, 0}}, back{{-30, 0, 26}, {12, 0, 0}};
    // Only the right arm and the head differ from waving(), so the hand on the hip stays still.
    Posture wave_out = waving();
    wave_out.right = kSpread;
    wave_out.head.z = 7;
    // In "Walking" each arm swings against the leg on its side, and the second posture passes
    // through straight legs with the hips raised. Symmetric postures are their own mirror image
    // and simply recur. "Wave" goes without both_ways, which would swap the waving hand in the
    // middle of the loop.
    return {
        {"Idle", 4,
         both_ways({{.body = {0, 3, 1.5}, .head = {0, 4, 4}},
                    {.shift = {0, -.03, 0}, .head = {-3, 0, 0}, .left = loose, .right = loose}})},
        {"Walking", .8f,
         both_ways({{.shift = {0, -.04, 0},
                     .body = {-3, 6, 2},
                     .head = {0, -5, -2},
                     .left = forward,
                     .right = back,
                     .left_leg = {-26, 0, 0},
                     .right_leg = {30, 0, 0}},
                    {.shift = {0, .07, 0}, .body = {-3, 0, 0}}})},
        {"Excited", 1.2f,
         both_ways({{.shift = {0, -.05, 0}, .body = {-5, 0, 0}, .left = kSpread, .right = kSpread},
                    {.shift = {0, .55, 0},
                     .body = {3, 0, 4},
                     .head = {6, 0, 6},
                     .left = kRaised,
                     .right = kRaised,
                     .left_leg = {-14, 0, 18},
                     .right_leg = {-14, 0, 18}}})},
        {"Clap1", .9f,
         both_ways({{.left = kApart, .right = kApart},
                    {.shift = {0, -.03, 0}, .head = {0, 0, 5}, .left = kTogether, .right = kTogether}})},
        {"Clap2", 1,
         both_ways({{.shift = {0, .16, 0}, .left = kApart, .right = kApart},
                    {.shift = {.12, 0, 0},
                     .body = {0, -14, -5},
                     .head = {3, 0, -8},
                     .left = kTogether,
                     .right = kTogether,
                     .left_leg = {0, 0, 12}}})},
        {"dancing", 1.3f,
         both_ways({{.shift = {.2, 0, 0},
                     .body = {0, 16, 9},
                     .head = {0, -8, 7},
                     .left = kOnHip,
                     .right = kRaised,
                     .left_leg = {20, 0, 22},
                     .right_leg = {0, 0, -9}},
                    {.shift = {0, .22, 0}, .left = kSpread, .right = kSpread}})},
        {"Wave", .7f, {waving(), wave_out}},
    };
}

}  // namespace chef
