#pragma once

namespace velmora {

enum class Easing { Linear, In, Out, OutBounce };

/// How far a tween has come, from 0 to 1, when the share `progress` of its time has passed.
[[nodiscard]] double ease(Easing easing, double progress);

} // namespace velmora
