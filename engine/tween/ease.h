#pragma once

// Each family has its three curves in the order in, out, in-out.
// clang-format off
enum class Ease {
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBounce, OutBounce, InOutBounce,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InFlash, OutFlash, InOutFlash,
    Linear, Spring, Punch,
};
// clang-format on

// The curve's value at `t`: exactly 0 at 0 and 1 at 1, except that Punch swings about 0 and ends there.
float eased(Ease ease, float t);
// An ease-in becomes the ease-out of its family and the other way round; the rest stay.
Ease mirrored(Ease ease);
