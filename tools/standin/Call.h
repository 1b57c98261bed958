#pragma once

#include "standin/Programme.h"
#include "standin/Reply.h"
#include "standin/Request.h"

namespace velmora::standin {

/// What a route's handler works with. The body has the route's shape by then.
struct Call {
    Programme& programme;
    const Request& request;
    QJsonObject body;
    QString subPath;               ///< What the "*" of the route's path stands for.
    Participant* caller = nullptr; ///< The token's owner; set whenever the shape has a token.
};

} // namespace velmora::standin
