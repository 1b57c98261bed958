#pragma once

#include "vos/GameResultVO.h"
#include "vos/MessageReadVO.h"
#include "vos/ModuleResultVO.h"
#include "vos/UserVO.h"

#include <QJsonObject>

namespace velmora {

/// The user as the device keeps it. Protected storage answers in its own time, so the record itself says
/// whether the secret there still counts.
struct StoredUser : UserVO {
    bool signedOut = false;
};

/// The form in which a local store holds a record. It exists for `StoredUser`, whose token is read but never
/// written, for `ModuleResultVO`, `MessageReadVO` and the two game results.
template <typename Record>
[[nodiscard]] QJsonObject toStored(const Record& record);

template <typename Record>
[[nodiscard]] Record fromStored(const QJsonObject& stored);

} // namespace velmora
