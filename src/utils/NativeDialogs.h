#pragma once

#include "state/AppController.h"

namespace velmora {

/// Only phones have a spinner, a progress dialog and a picker. Alerts exist everywhere.
[[nodiscard]] inline bool hasNativeDialogs()
{
    return AppController::getInstance().getDevice() != AppController::DESKTOP;
}

} // namespace velmora
