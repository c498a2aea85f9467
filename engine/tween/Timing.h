#pragma once

namespace engine {

/// What falls due this little after a frame's end still belongs to the frame, so that rounding never costs one:
/// thirty frames of 0.01 s add up to just under 0.3 s.
inline constexpr double kDueSlack = 1e-5;

}  // namespace engine
