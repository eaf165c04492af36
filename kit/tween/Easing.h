#pragma once

namespace kit {

// The standard easing curves (Penner's set), each in, out and in-out.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

class Easing {
public:
    // How far back the Back curves pull before they go (about 10 %).
    static constexpr double DefaultOvershoot = 1.70158;

    // The eased progress for progress t in [0, 1] (t outside is clamped).
    // Every curve gives 0 at 0 and 1 at 1; Back and Elastic leave [0, 1] in
    // between. `overshoot` only affects the Back curves.
    static double Evaluate(Ease ease, double t, double overshoot = DefaultOvershoot);
};

} // namespace kit
