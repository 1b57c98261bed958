#pragma once

#include "constants/Config.h"
#include "state/AppController.h"

namespace velmora {

/// The number of this build in the store of the device's platform. The desktop passes for Android.
[[nodiscard]] inline int buildNumber()
{
    const bool isIos = AppController::getInstance().getDevice() == AppController::IOS;
    return isIos ? Config::IOS_BUILD_NUMBER : Config::ANDROID_BUILD_NUMBER;
}

} // namespace velmora
