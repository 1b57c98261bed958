#pragma once

#include "platform/core/Lifetime.h"

#include <QUrl>

#include <chrono>

namespace velmora {

/// Reports once, within `limit`, whether `url` answers with a success status.
void checkReachability(Lifetime& owner, const QUrl& url, std::function<void(bool reachable)> report,
                       std::chrono::milliseconds limit = std::chrono::seconds(9));

} // namespace velmora
