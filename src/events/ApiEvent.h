#pragma once

#include "platform/core/EventDispatcher.h"

#include <QJsonObject>

namespace velmora {

/// The one outcome of a request or of a reachability probe.
struct ApiEvent : Event {
    static constexpr QLatin1String REQUEST_SUCCESS{"API.REQUEST_SUCCESS"};
    static constexpr QLatin1String REQUEST_FAIL{"API.REQUEST_FAIL"};
    static constexpr QLatin1String REQUEST_TIMEOUT{"API.REQUEST_TIMEOUT"};
    static constexpr QLatin1String INTERNET_CONNECTION_SUCCESS{"API.INTERNET_CONNECTION_SUCCESS"};
    static constexpr QLatin1String INTERNET_CONNECTION_FAIL{"API.INTERNET_CONNECTION_FAIL"};

    explicit ApiEvent(QString type, QJsonObject data = {});

    /// The envelope with its payload; empty if the reply has none.
    [[nodiscard]] QJsonObject response() const;

    /// Whether the server no longer accepts the user's token.
    [[nodiscard]] bool isTokenMismatch() const;

    /// What to tell the user about a failure: the server's text, or ours if it gave none.
    [[nodiscard]] QString errorText() const;

    /// The whole parsed reply. For the password reset it has the one member `message`.
    QJsonObject data;
};

} // namespace velmora
