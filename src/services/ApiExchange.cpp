#include "services/ApiExchange.h"

#include "constants/Config.h"
#include "parsers/JsonValues.h"
#include "platform/core/FrameClock.h"
#include "platform/net/Reachability.h"
#include "services/ApiServiceLogManager.h"
#include "services/TimeLimits.h"
#include "state/AppController.h"
#include "state/RequestLog.h"

#include <QJsonDocument>

namespace velmora {

namespace {

using std::chrono::seconds;

QString plainText(const QJsonValue& value)
{
    if (value.isNull())
        return "null";
    return value.isArray() || value.isObject() ? "[object]" : json::toText(value);
}

QString entryBody(const QString& step, const QString& url, const QJsonObject& members)
{
    static const QStringList secrets{"password", "token", "bytes"};
    QString body = "cmd:" + step + "|page:" + url.section('/', -2) + '[';
    for (auto member = members.begin(); member != members.end(); ++member) {
        if (!secrets.contains(member.key()))
            body += member.key() + ':' + plainText(member.value()) + ',';
    }
    return body;
}

} // namespace

ApiExchange::ApiExchange(Report report, Report lateSuccess)
    : m_report(std::move(report))
    , m_lateSuccess(std::move(lateSuccess))
    , m_signedIn(AppController::getInstance().signedIn().token())
{}

void ApiExchange::logRequest(const QString& step, const QString& url, const QJsonObject& members) const
{
    // The log is mailed as the report of whoever is signed in, who did not send what came before.
    if (m_signedIn.alive())
        ApiServiceLogManager().add(entryBody(step, url, members));
}

/// Makes `function` a callback that owns this exchange, and that is silent once the run has ended.
template <typename Function>
auto ApiExchange::keepingAlive(Function function)
{
    return AppController::getInstance().lifetime().guard(
        [self = shared_from_this(), function = std::move(function)](const auto&... arguments) {
            // Finishing may destroy this very callback.
            const auto [exchange, call] = std::pair(self, function);
            call(arguments...);
        });
}

void ApiExchange::postRequest(const QString& url, const QJsonObject& body, ResponseCheck isUsable)
{
    send("postRequest", url, body, [this, isUsable](const QByteArray& reply) {
        logRequest("requestCompleteHandler", m_responseURL, {{"status", "complete"}});
        validateResponse(reply, isUsable);
    });
}

void ApiExchange::postQueryStringRequest(const QString& url)
{
    send("postQueryStringRequest", url, {}, [this](const QByteArray&) {
        logRequest("requestQueryStringRequestCompleteHandler", m_responseURL, {{"status", "complete"}});
        validateQueryStringRequestResponse();
    });
}

void ApiExchange::checkConnection()
{
    const QString url = Config::pingInternet();
    checkReachability(m_inFlight, url, keepingAlive([this, url](bool reachable) {
                          logRequest("statusChanged", url, {{"pingStatus", reachable ? "success" : "false"}});
                          finish(ApiEvent(reachable ? ApiEvent::INTERNET_CONNECTION_SUCCESS
                                                    : ApiEvent::INTERNET_CONNECTION_FAIL));
                      }));
}

void ApiExchange::send(const char* step, const QString& url, const QJsonObject& body,
                       std::function<void(const QByteArray&)> completed)
{
    logRequest(step, url, body);

    const seconds delay = requestTimeOut();
    const auto timedOut = [this, delay] {
        logRequest("timeOut", m_responseURL, {{"timeout", qint64(delay.count())}});
        reportTimeOut();
    };
    FrameClock::current().delayLimit(m_inFlight, static_cast<double>(delay.count()), keepingAlive(timedOut));

    const auto statusReceived = [this](int status, const QUrl& finalUrl) {
        m_responseURL = finalUrl.toString(QUrl::FullyEncoded);
        logRequest("httpResponseStatusEventHandler", m_responseURL, {{"httpStatus", status}});
    };
    // A broken connection has no outcome of its own: the time-out reports it.
    const auto ended = [completed = std::move(completed)](const HttpReply& reply) {
        if (reply.completed)
            completed(reply.body);
    };
    const HttpRequest request{
        .method = "POST",
        .url = url,
        .headers = {{"Content-Type", "application/json"}},
        .body = QJsonDocument(body).toJson(QJsonDocument::Compact),
        .stallLimit = {},
        // The network gives up one whose time-out was purged, or a launch, which outlives its time-out.
        .deadline = callDeadline(),
        .statusReceived = keepingAlive(statusReceived),
    };
    HttpClient::current().send(m_inFlight, request, keepingAlive(ended));
}

void ApiExchange::validateResponse(const QByteArray& body, ResponseCheck isUsable)
{
    QJsonObject reply = QJsonDocument::fromJson(body).object();
    if (!reply.value("response").isObject())
        reply = {{"response", QJsonObject()}};
    const QJsonObject response = reply.value("response").toObject();
    const QJsonValue error = response["error"];

    if (response["success"] == "true" && error == "none" && (!isUsable || isUsable(response))) {
        logRequest("validateResponse", m_responseURL, {{"success", "true"}});
        finish(ApiEvent(ApiEvent::REQUEST_SUCCESS, reply));
    } else {
        logRequest("validateResponse", m_responseURL,
                   {{"success", "false"}, {"error", error.isUndefined() ? "undefined" : error}});
        finish(ApiEvent(ApiEvent::REQUEST_FAIL, reply));
    }
}

void ApiExchange::validateQueryStringRequestResponse()
{
    logRequest("validateQueryStringRequestResponse", m_responseURL);
    if (m_responseURL.isEmpty())
        finish(ApiEvent(ApiEvent::REQUEST_FAIL));
    else
        finish(ApiEvent(ApiEvent::REQUEST_SUCCESS, {{"message", m_responseURL.split("?message=").last()}}));
}

void ApiExchange::reportTimeOut()
{
    if (!m_lateSuccess) {
        finish(ApiEvent(ApiEvent::REQUEST_TIMEOUT));
        return;
    }
    // The network side stays open, until the reply comes or the network gives up.
    Report lateSuccess = [keep = std::exchange(m_lateSuccess, {})](const ApiEvent& outcome) {
        if (outcome.type == ApiEvent::REQUEST_SUCCESS)
            keep(outcome);
    };
    tell(std::exchange(m_report, std::move(lateSuccess)), ApiEvent(ApiEvent::REQUEST_TIMEOUT));
}

void ApiExchange::finish(const ApiEvent& outcome)
{
    // The clock keeps a cancelled time-out, and with it this exchange, until it falls due: not so the
    // listeners.
    m_inFlight.end();
    m_lateSuccess = nullptr;
    tell(std::exchange(m_report, {}), outcome);
}

void ApiExchange::tell(const Report& report, const ApiEvent& outcome) const
{
    // What the listeners write into the request log, such as a play that could not be stored, belongs to the
    // user of the exchange as much as its own steps do.
    const RequestLog::Silence silence(!m_signedIn.alive());
    report(outcome);
}

} // namespace velmora
