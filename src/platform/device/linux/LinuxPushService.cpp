/*
 * Keeps the user's answer and the player id in one JSON record, which is read from the local store
 * on construction and written back at each change. Registration goes to the service only while no
 * id is kept; afterwards the kept id answers without the network. Each callback is tied to a
 * lifetime, the service's own or that of the caller.
 */
#include "platform/device/linux/LinuxPushService.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/storage/LocalStore.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QTimer>

namespace velmora {

namespace {

constexpr QLatin1String STORE_NAME("push");
constexpr QLatin1String RECORD_TYPE("PushRegistration");
constexpr QLatin1String ALLOWED_KEY("allowed");
constexpr QLatin1String PLAYER_ID_KEY("playerId");

} // namespace

// The record is read with storeKey(), which uses the app id and the address, so both must stay
// declared before `m_kept`.
LinuxPushService::LinuxPushService(RuntimeKind kind, QUrl serviceUrl, QString appId)
    : m_kind(kind)
    , m_serviceUrl(std::move(serviceUrl))
    , m_appId(std::move(appId))
    , m_kept(LocalStore(STORE_NAME).read(storeKey(), RECORD_TYPE).value_or(QJsonObject()))
{}

bool LinuxPushService::isSupported() const
{
    return m_kind != RuntimeKind::Desktop && !m_serviceUrl.isEmpty() && !m_appId.isEmpty();
}

PushService::Authorisation LinuxPushService::authorisation() const
{
    // No entry means that the question is still unanswered, which differs from a kept refusal.
    if (!m_kept.contains(ALLOWED_KEY))
        return Authorisation::NotDetermined;
    return m_kept[ALLOWED_KEY].toBool() ? Authorisation::Authorised : Authorisation::Denied;
}

void LinuxPushService::requestAuthorisation()
{
    const Dialogs::Alert question = {
        .title = "Allow notifications?",
        .message = QGuiApplication::applicationDisplayName() + " can tell you when there is something new.",
        .buttons = {"Allow", "Don't allow"},
    };
    Dialogs::current().showAlert(m_lifetime, question, [this](int button) {
        // Button 0 is "Allow". The answer is kept before the listeners are told, so
        // authorisation() already agrees with what they hear.
        keep(ALLOWED_KEY, button == 0);
        authorisationChanged.notify(authorisation());
    });
}

void LinuxPushService::registerDevice()
{
    if (!playerId().isEmpty()) {
        // Put off to the event loop, so that no listener is called from within registerDevice().
        QTimer::singleShot(0, m_lifetime.guard([this] { registered.notify(); }));
        return;
    }
    const QJsonObject player = {{"device_type", m_kind == RuntimeKind::Ios ? 0 : 1},
                                {"notification_types", 1}};
    HttpClient::current().send(m_lifetime, request("POST", "players", player),
                               [this](const HttpReply& reply) { finishRegistration(reply); });
}

QString LinuxPushService::playerId() const
{
    return m_kept[PLAYER_ID_KEY].toString();
}

void LinuxPushService::sendTags(Lifetime& owner, const Tags& tags, std::function<void(bool)> done)
{
    QJsonObject values;
    for (const auto& [name, value] : tags.asKeyValueRange())
        values[name] = value;
    // Needs canSendTags() to hold, since the player id is part of the path.
    const QString path = "players/" + QUrl::toPercentEncoding(playerId());
    HttpClient::current().send(owner, request("PUT", path, {{"tags", values}}),
                               [done = std::move(done)](const HttpReply& reply) {
                                   if (done)
                                       done(reply.ok());
                               });
}

HttpRequest LinuxPushService::request(const QByteArray& method, const QString& path, QJsonObject body) const
{
    // A root ending in "v1" and one ending in "v1/" both lead to "v1/players".
    const QString root = m_serviceUrl.toString();
    body["app_id"] = m_appId;
    return {.method = method,
            .url = root + (root.endsWith('/') ? "" : "/") + path,
            .headers = {{"Content-Type", "application/json"}},
            .body = QJsonDocument(body).toJson(QJsonDocument::Compact)};
}

void LinuxPushService::finishRegistration(const HttpReply& reply)
{
    // A body that is not JSON, or has no text under "id", gives an empty id and so counts as a
    // failure even with a good status.
    const QString id = QJsonDocument::fromJson(reply.body)["id"].toString();
    if (!reply.ok() || id.isEmpty()) {
        registrationFailed.notify(reply.completed ? QString("No player id, status %1").arg(reply.status)
                                                  : "No reply");
        return;
    }
    keep(PLAYER_ID_KEY, id);
    registered.notify();
}

QString LinuxPushService::storeKey() const
{
    // Another app id or address gets a record of its own, and so registers anew.
    return m_appId + ' ' + m_serviceUrl.toString();
}

void LinuxPushService::keep(const QString& name, const QJsonValue& value)
{
    m_kept[name] = value;
    LocalStore(STORE_NAME).write(storeKey(), RECORD_TYPE, m_kept);
}

} // namespace velmora
