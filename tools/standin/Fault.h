#pragma once

#include "standin/Reply.h"
#include "standin/Request.h"

#include <chrono>
#include <functional>
#include <optional>

namespace velmora::standin {

/// What becomes of a reply once it is ready.
enum class Delivery {
    Send,
    Drop,   ///< Nothing is sent and the connection stays open, so the client times out.
    HangUp, ///< The connection is closed without a word. A client library may then resend.
};

/// How many of an endpoint's requests meet a fault.
enum class Times { Once, Always };

/// Changes the `response` object of a service's reply, or the whole of any other JSON reply.
using JsonEdit = std::function<void(QJsonObject&)>;

/// A departure from the server's normal behaviour; the members combine. Unless `reply` is set, the
/// request takes effect on arrival: a launch whose reply is dropped has still spent its credit.
struct Fault {
    QString pathContains;       ///< Spares the requests whose path lacks this text.
    std::optional<Reply> reply; ///< Sent in place of handling the request.
    JsonEdit edit;
    std::function<void(QByteArray&)> garble; ///< Changes the finished body.
    std::chrono::milliseconds delay{0};
    bool held = false; ///< The reply waits until its endpoint is released.
    Delivery delivery = Delivery::Send;
    /// Where not zero, a reply that is sent goes a byte at a time, this far apart.
    std::chrono::milliseconds drip{0};
    bool dripBodyOnly = false; ///< The head of a dripped reply goes at once.
};

/// Chooses a fault, or none, for any request.
using FaultHook = std::function<std::optional<Fault>(const Request&)>;

} // namespace velmora::standin
