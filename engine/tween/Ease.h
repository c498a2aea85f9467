#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    OutElastic,
};
// clang-format on

/// Maps the share of time gone, from 0 to 1, to the share of the way.
float ApplyEase(Ease ease, float t);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
