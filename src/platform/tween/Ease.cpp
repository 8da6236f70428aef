#include "platform/tween/Ease.h"

#include <tweeny/easing.h>

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/core/Log.h"

namespace quorvik {

namespace {

// The curves from the easing library, run on 0..1. The ends are pinned so that every curve
// starts and stops exactly (the exponential ones otherwise miss both by about 0.001).
template <typename Easing>
float pinned(float t) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return Easing::template run<float>(t, 0.0f, 1.0f);
}

using E = tweeny::easing;

struct NamedCurve {
    std::string_view name;
    Ease::Curve curve;
};

constexpr std::array<NamedCurve, 32> kCurves{{
    {"linear", &Ease::linear},
    {"spring", &Ease::spring},
    {"easeInQuad", &pinned<E::quadraticInEasing>},
    {"easeOutQuad", &pinned<E::quadraticOutEasing>},
    {"easeInOutQuad", &pinned<E::quadraticInOutEasing>},
    {"easeInCubic", &pinned<E::cubicInEasing>},
    {"easeOutCubic", &pinned<E::cubicOutEasing>},
    {"easeInOutCubic", &pinned<E::cubicInOutEasing>},
    {"easeInQuart", &pinned<E::quarticInEasing>},
    {"easeOutQuart", &pinned<E::quarticOutEasing>},
    {"easeInOutQuart", &pinned<E::quarticInOutEasing>},
    {"easeInQuint", &pinned<E::quinticInEasing>},
    {"easeOutQuint", &pinned<E::quinticOutEasing>},
    {"easeInOutQuint", &pinned<E::quinticInOutEasing>},
    {"easeInSine", &pinned<E::sinusoidalInEasing>},
    {"easeOutSine", &pinned<E::sinusoidalOutEasing>},
    {"easeInOutSine", &pinned<E::sinusoidalInOutEasing>},
    {"easeInExpo", &pinned<E::exponentialInEasing>},
    {"easeOutExpo", &pinned<E::exponentialOutEasing>},
    {"easeInOutExpo", &pinned<E::exponentialInOutEasing>},
    {"easeInCirc", &pinned<E::circularInEasing>},
    {"easeOutCirc", &pinned<E::circularOutEasing>},
    {"easeInOutCirc", &pinned<E::circularInOutEasing>},
    {"easeInBounce", &pinned<E::bounceInEasing>},
    {"easeOutBounce", &pinned<E::bounceOutEasing>},
    {"easeInOutBounce", &pinned<E::bounceInOutEasing>},
    {"easeInBack", &pinned<E::backInEasing>},
    {"easeOutBack", &pinned<E::backOutEasing>},
    {"easeInOutBack", &pinned<E::backInOutEasing>},
    {"easeInElastic", &pinned<E::elasticInEasing>},
    {"easeOutElastic", &pinned<E::elasticOutEasing>},
    {"easeInOutElastic", &pinned<E::elasticInOutEasing>},
}};

constexpr std::array<std::string_view, kCurves.size()> kNames = [] {
    std::array<std::string_view, kCurves.size()> names{};
    for (std::size_t i = 0; i < kCurves.size(); ++i) {
        names[i] = kCurves[i].name;
    }
    return names;
}();

// The spring: a cosine swing under a quartic envelope. It leaves fast, passes the target at a
// fifth of the time, overshoots by about a sixth of the way at a third of the time, dips once
// slightly below and settles without a jump.
constexpr float kSpringSwing = 2.5f * std::numbers::pi_v<float>;

}  // namespace

Ease::Curve Ease::find(std::string_view name) {
    for (const auto& c : kCurves) {
        if (c.name == name) {
            return c.curve;
        }
    }
    return nullptr;
}

Ease::Curve Ease::byName(std::string_view name) {
    if (Curve c = find(name)) {
        return c;
    }
    Log::errorf("Unknown ease \"{}\": using linear", name);
    return &Ease::linear;
}

std::span<const std::string_view> Ease::names() {
    return kNames;
}

float Ease::linear(float t) {
    return t <= 0.0f ? 0.0f : (t >= 1.0f ? 1.0f : t);
}

float Ease::spring(float t) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    const float rest = 1.0f - t;
    const float envelope = rest * rest * rest * rest;
    return 1.0f - envelope * std::cos(kSpringSwing * t);
}

}  // namespace quorvik
