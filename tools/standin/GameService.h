#pragma once

#include "standin/Call.h"

/// @file
/// The handlers of the two game services, and the app service's summary of both.

namespace velmora::standin {

[[nodiscard]] Reply describeLaneSwitch(const Call& call);
[[nodiscard]] Reply launchLaneSwitch(const Call& call);
[[nodiscard]] Reply finishLaneSwitch(const Call& call);

[[nodiscard]] Reply describeSlotMachine(const Call& call);
[[nodiscard]] Reply launchSlotMachine(const Call& call);
[[nodiscard]] Reply finishSlotMachine(const Call& call);

[[nodiscard]] Reply summariseCredits(const Call& call);

} // namespace velmora::standin
