#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace velmora::standin {

/// One HTTP reply, with a named constructor for each kind that the servers send.
struct Reply {
    int status = 200;
    QByteArray body;
    QString contentType = "application/json";
    QString location;      ///< The target of a redirect.
    QString refusalReason; ///< Set when the request broke the protocol.

    [[nodiscard]] static Reply json(const QJsonObject& document);
    [[nodiscard]] static Reply html(const QString& text, int status = 200);
    [[nodiscard]] static Reply redirect(const QString& location);

    /// The services' envelope around `payload`.
    [[nodiscard]] static Reply success(QJsonObject payload = {});

    /// The envelope of a well-formed request that cannot be granted.
    [[nodiscard]] static Reply failure(const QString& error);

    /// The answer to a request that a correct client never sends.
    [[nodiscard]] static Reply refusal(int status, const QString& reason);
};

} // namespace velmora::standin
