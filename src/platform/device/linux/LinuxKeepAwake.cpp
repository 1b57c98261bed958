/*
 * Holds at most one inhibition, and follows the latest wish rather than each call. The request is
 * asynchronous, and only its reply brings the cookie that lifts the inhibition again, so a change
 * of mind in between is settled when the reply comes.
 */
#include "platform/device/linux/LinuxKeepAwake.h"

#include "platform/core/Trace.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingReply>

namespace velmora {

namespace {

QDBusPendingCall callScreenSaver(const QString& method, const QVariantList& arguments)
{
    constexpr QLatin1String name("org.freedesktop.ScreenSaver");
    QDBusMessage message = QDBusMessage::createMethodCall(name, "/org/freedesktop/ScreenSaver", name, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}

} // namespace

void LinuxKeepAwake::setEnabled(bool enabled)
{
    // On, off and on again before the reply sends one request.
    m_enabled = enabled;
    if (!enabled)
        release();
    else if (!m_cookie && !m_awaitingCookie)
        inhibit();
}

void LinuxKeepAwake::inhibit()
{
    m_awaitingCookie = true;
    // The parent takes the watcher along when this object goes, so the callback never outlives
    // `this`.
    auto* call = new QDBusPendingCallWatcher(
        callScreenSaver("Inhibit", {QCoreApplication::applicationName(), "In use"}), &m_pendingCalls);
    QObject::connect(call, &QDBusPendingCallWatcher::finished, call, [this, call] {
        call->deleteLater();
        m_awaitingCookie = false;
        if (const QDBusPendingReply<uint> reply = *call; reply.isValid())
            m_cookie = reply.value();
        else
            trace() << "Keep-awake: " << reply.error().message();
        if (!m_enabled)
            release();
    });
}

void LinuxKeepAwake::release()
{
    // The exchange empties the cookie, so it is handed back once.
    if (const std::optional<uint> cookie = std::exchange(m_cookie, {}))
        callScreenSaver("UnInhibit", {*cookie});
}

} // namespace velmora
