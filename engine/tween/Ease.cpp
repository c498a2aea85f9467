#include "engine/tween/Ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Swings a tenth of the way past the end.
constexpr float kOvershoot = 1.70158f;

// Each family is written once, as the curve that starts slowly.

float Linear(float t) {
    return t;
}
float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return t * t * t * t;
}
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}
float Swing(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}
float Back(float t) {
    return Swing(t, kOvershoot);
}
/// For half the way, which needs a wider swing to overshoot as far.
float WideBack(float t) {
    return Swing(t, kOvershoot * 1.525f);
}
float Elastic(float t) {
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
}

/// Hops that each take twice as long as the one before; the last ends at its top.
float Bounce(float t) {
    const float time = t * 2.75f;
    const auto hop = [time](float top, float halfLength) { return halfLength * halfLength - Quad(time - top); };
    if (time < 0.25f) return hop(0.125f, 0.125f);
    if (time < 0.75f) return hop(0.5f, 0.25f);
    if (time < 1.75f) return hop(1.25f, 0.5f);
    return hop(2.75f, 1);
}

using Curve = float (*)(float);

template <Curve In>
float Out(float t) {
    return 1 - In(1 - t);
}

template <Curve In>
float InOut(float t) {
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct NamedCurve {
    std::string_view name;
    Curve curve;
};

// clang-format off
/// In the order of `Ease`.
constexpr NamedCurve kCurves[] = {
    {"Linear", Linear},
    {"InSine", Sine},     {"OutSine", Out<Sine>},     {"InOutSine", InOut<Sine>},
    {"InQuad", Quad},     {"OutQuad", Out<Quad>},     {"InOutQuad", InOut<Quad>},
    {"InCubic", Cubic},   {"OutCubic", Out<Cubic>},   {"InOutCubic", InOut<Cubic>},
    {"InQuart", Quart},   {"OutQuart", Out<Quart>},   {"InOutQuart", InOut<Quart>},
    {"InCirc", Circ},     {"OutCirc", Out<Circ>},     {"InOutCirc", InOut<Circ>},
    {"InBack", Back},     {"OutBack", Out<Back>},     {"InOutBack", InOut<WideBack>},
    {"InBounce", Bounce}, {"OutBounce", Out<Bounce>}, {"InOutBounce", InOut<Bounce>},
    {"OutElastic", Out<Elastic>},
};
// clang-format on
static_assert(std::size(kCurves) == static_cast<std::size_t>(Ease::OutElastic) + 1);

}  // namespace

float ApplyEase(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return kCurves[static_cast<std::size_t>(ease)].curve(t);
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kCurves); ++i) {
        if (kCurves[i].name == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace engine
