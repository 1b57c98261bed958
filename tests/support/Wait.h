#pragma once

#include <chrono>
#include <functional>

namespace velmora {

/// Runs a real event loop until `condition` holds; false if it still does not after `limit`.
/// Qt Test's own waiting functions starve the web view.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(30));

/// Runs the event loop for `length`: to show that something does not happen.
void waitFor(std::chrono::milliseconds length);

/// Waits until the web pages that have left the display have halted and gone, as they must before their
/// stage goes.
[[nodiscard]] bool pagesHaveClosed();

} // namespace velmora
