#pragma once

#include "platform/device/DeviceInfo.h"
#include "platform/device/PushService.h"
#include "platform/net/HttpClient.h"

#include <QJsonObject>

namespace velmora {

/// Registers and tags the installation through OneSignal's player interface, and keeps the player id and the
/// user's answer across runs. The service has no way to deliver to Linux, so no notification ever arrives.
class LinuxPushService : public PushService
{
public:
    /// Unsupported on the desktop, and without an address or an app id.
    LinuxPushService(RuntimeKind kind, QUrl serviceUrl, QString appId);

    [[nodiscard]] bool isSupported() const override;
    void setUp(const Presentation&) override {}
    [[nodiscard]] Authorisation authorisation() const override;
    void requestAuthorisation() override;
    void registerDevice() override;
    [[nodiscard]] QString playerId() const override;
    [[nodiscard]] bool canSendTags() const override { return !playerId().isEmpty(); }
    void sendTags(Lifetime& owner, const Tags& tags, std::function<void(bool)> done) override;

private:
    [[nodiscard]] HttpRequest request(const QByteArray& method, const QString& path, QJsonObject body) const;
    void finishRegistration(const HttpReply& reply);
    [[nodiscard]] QString storeKey() const;
    void keep(const QString& name, const QJsonValue& value);

    RuntimeKind m_kind;
    QUrl m_serviceUrl;
    QString m_appId;
    /// Also holds for the run what the store could not take.
    QJsonObject m_kept;
    Lifetime m_lifetime;
};

} // namespace velmora
