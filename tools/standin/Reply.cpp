/*
 * Builds the replies that the handlers return. The envelope holds "success" as the text "true" or
 * "false", not as a JSON boolean, and a refusal is a failure with its own status and a recorded
 * reason.
 */
#include "standin/Reply.h"

#include <QJsonDocument>

namespace velmora::standin {

Reply Reply::json(const QJsonObject& document)
{
    return {.body = QJsonDocument(document).toJson(QJsonDocument::Compact)};
}

Reply Reply::html(const QString& text, int status)
{
    return {.status = status, .body = text.toUtf8(), .contentType = "text/html; charset=utf-8"};
}

Reply Reply::redirect(const QString& location)
{
    return {.status = 302, .contentType = "text/plain", .location = location};
}

Reply Reply::success(QJsonObject payload)
{
    // Set after the payload is filled, so these replace payload members of the same name.
    payload["success"] = "true";
    payload["error"] = "none";
    return json({{"response", payload}});
}

Reply Reply::failure(const QString& error)
{
    return json({{"response", QJsonObject{{"success", "false"}, {"error", error}}}});
}

Reply Reply::refusal(int status, const QString& reason)
{
    Reply reply = failure(reason);
    reply.status = status;
    reply.refusalReason = reason;
    return reply;
}

} // namespace velmora::standin
