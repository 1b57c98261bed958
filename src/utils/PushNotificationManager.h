#pragma once

#include "platform/core/Lifetime.h"
#include "vos/UserVO.h"

namespace velmora {

/// Registers a phone for push notifications, tags it with the signed-in user and then raises
/// `NavigationEvent::ONE_SIGNAL_PLAYERID_RECIEVED`. Failures are only traced, and nothing is tried again.
class PushNotificationManager
{
public:
    /// Registers, first asking the user for leave if they have not been asked yet.
    void init();

    /// Does nothing until the device is registered. A custom tag replaces an earlier tag of its key.
    void updateUserDetailsTag(const QString& firstname, const QString& lastname, const QString& email,
                              const std::vector<CustomTag>& customTags);

private:
    void listen();
    void onRegistered();

    Lifetime m_lifetime;
};

} // namespace velmora
