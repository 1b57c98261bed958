#pragma once

#include "vos/AppConfigVO.h"
#include "vos/MessageReadVO.h"
#include "vos/MessageVO.h"

namespace velmora {

/// The user's alerts as the overlay shows them, in simple HTML. Those not read before are marked "New!".
struct AlertsText {
    AlertsText(const QString& duration, const std::vector<MessageVO>& messages, const MessageReadVO& read,
               const AppConfigVO& theme);

    QString title;
    QString copy;
    std::vector<int> newMessageIdList;
};

} // namespace velmora
