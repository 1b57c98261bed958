#pragma once

#include "standin/Call.h"

/// @file
/// The push service's two calls.

namespace velmora::standin {

inline constexpr auto pushAppId = "00000000-0000-4000-8000-00000000de30";

[[nodiscard]] Reply createPushPlayer(const Call& call);
[[nodiscard]] Reply updatePushPlayer(const Call& call);

} // namespace velmora::standin
