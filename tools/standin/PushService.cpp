#include "standin/PushService.h"

#include <QUuid>

namespace velmora::standin {

Reply createPushPlayer(const Call& call)
{
    if (call.body["app_id"] != pushAppId) {
        return Reply::refusal(400, "Unknown app_id");
    }
    if (call.body["device_type"] != 0 && call.body["device_type"] != 1) {
        return Reply::refusal(400, "Unknown device_type");
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return Reply::json({{"success", true}, {"id", id}});
}

Reply updatePushPlayer(const Call& call)
{
    if (call.body["app_id"] != pushAppId) {
        return Reply::refusal(400, "Unknown app_id");
    }
    // Any well-formed id will do: the app keeps its own across restarts of this server.
    if (QUuid::fromString(call.subPath).isNull()) {
        return Reply::refusal(404, "Unknown player");
    }
    return Reply::json({{"success", true}});
}

} // namespace velmora::standin
