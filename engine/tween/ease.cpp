#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace {

enum Shape { kIn, kOut, kInOut, kShapes };

Shape shape_of(Ease ease) { return static_cast<Shape>(static_cast<int>(ease) % kShapes); }

float bounce_out(float t) {
    auto arc = [&](float centre, float top) { return 7.5625f * (t - centre / 2.75f) * (t - centre / 2.75f) + top; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// The ease-in curve of the family; the other two are made from it.
float curve_in(Ease ease, float t) {
    switch (static_cast<Ease>(static_cast<int>(ease) - shape_of(ease))) {
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBounce: return 1 - bounce_out(1 - t);
        case Ease::InBack: return t * t * (2.70158f * t - 1.70158f);
        case Ease::InElastic: return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * kTau / 0.3f);
        default: return t * t;  // a single flash is a quadratic too
    }
}

}  // namespace

float eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return ease == Ease::Punch ? 0 : 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Spring) return 1 - std::exp(-5 * t) * (1 - t) * std::cos(t * 2.5f * kTau / 2);
    if (ease == Ease::Punch) return std::exp2(-6 * t) * (1 - t) * 1.4f * std::sin(t * kTau / 0.3f);
    switch (shape_of(ease)) {
        case kIn: return curve_in(ease, t);
        case kOut: return 1 - curve_in(ease, 1 - t);
        default: return t < 0.5f ? curve_in(ease, 2 * t) / 2 : 1 - curve_in(ease, 2 - 2 * t) / 2;
    }
}

Ease mirrored(Ease ease) {
    if (ease >= Ease::Linear || shape_of(ease) == kInOut) return ease;
    return static_cast<Ease>(static_cast<int>(ease) + (shape_of(ease) == kIn ? 1 : -1));
}
