#pragma once

#include "platform/core/Service.h"
#include "platform/core/Signal.h"

#include <QMap>
#include <QString>

namespace velmora {

/// Registers this installation for push notifications through OneSignal.
class PushService : public Service<PushService>
{
public:
    enum class Authorisation { NotDetermined, Authorised, Denied };
    using Tags = QMap<QString, QString>;

    /// How notifications are presented.
    struct Presentation {
        bool showInForeground = false;
        QString channelId;
        QString channelName;
        bool highImportance = false;
    };

    [[nodiscard]] virtual bool isSupported() const = 0;
    virtual void setUp(const Presentation& presentation) = 0;

    [[nodiscard]] virtual Authorisation authorisation() const = 0;
    /// Asks the user; `authorisationChanged` brings the answer.
    virtual void requestAuthorisation() = 0;

    /// Ends in `registered` or `registrationFailed`.
    virtual void registerDevice() = 0;
    /// The service's id for this installation; empty until it is registered.
    [[nodiscard]] virtual QString playerId() const = 0;

    [[nodiscard]] virtual bool canSendTags() const = 0;
    virtual void sendTags(Lifetime& owner, const Tags& tags, std::function<void(bool sent)> done) = 0;

    Signal<Authorisation> authorisationChanged;
    Signal<> registered;
    Signal<QString /* reason */> registrationFailed;
    Signal<QString /* payload */> notificationReceived;
    Signal<QString /* payload */> notificationSelected;
};

} // namespace velmora
