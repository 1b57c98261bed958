#pragma once

#include "platform/kit/ScreenNavigator.h"

namespace velmora {

/// The app's map: for each screen id, where the navigator events raised on that screen lead.
[[nodiscard]] std::map<QString, ScreenNavigator::EventTable> eventTables();

} // namespace velmora
