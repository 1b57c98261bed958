#pragma once

#include <chrono>

namespace velmora {

/// The time-out of a call to the web services: the configuration package's, or 10 s until one has been read.
[[nodiscard]] std::chrono::seconds requestTimeOut();

/// When the network gives up an exchange with the servers that holds the user's way, counted from its
/// sending, however its bytes come: the time-out and 30 s more, so that a launch, which outlives its
/// time-out, can still be granted.
[[nodiscard]] std::chrono::seconds callDeadline();

} // namespace velmora
