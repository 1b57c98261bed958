/*
 * Sends a request through an ApiExchange, or answers it with a canned reply, and passes the
 * outcome to the listeners by the same reporter either way. The listener lists are shared with the
 * reporter, which is why an outcome still reaches them after the client has gone.
 */
#include "services/ApiClient.h"

#include "state/AppController.h"

namespace velmora {

ApiClient::ApiClient(bool isTestData)
    : m_isTestData(isTestData)
{}

void ApiClient::onOutcome(Lifetime& owner, std::function<void(const ApiEvent&)> listener)
{
    m_subscribers->connect(owner, std::move(listener));
}

void ApiClient::onSuccess(Lifetime& owner, std::function<void(const ApiEvent&)> listener)
{
    m_successListeners->connect(owner, std::move(listener));
}

void ApiClient::postRequest(const Endpoint& endpoint, const QJsonObject& body, CannedReply canned,
                            ApiExchange::ResponseCheck isUsable, LateSuccess late)
{
    // A canned reply is always a success and skips isUsable and late. It is reported before this
    // call returns, so listeners have to be connected beforehand.
    if (m_isTestData)
        answerAtOnce(ApiEvent(ApiEvent::REQUEST_SUCCESS, canned()));
    else
        newExchange(late)->postRequest(endpoint.url(), body, isUsable);
}

void ApiClient::answerAtOnce(const ApiEvent& outcome)
{
    reporter()(outcome);
}

std::shared_ptr<ApiExchange> ApiClient::newExchange(LateSuccess late)
{
    if (late == LateSuccess::Dropped)
        return std::make_shared<ApiExchange>(reporter());
    // Past its time-out the request has had its outcome, so only a success may still be heard, and only here.
    return std::make_shared<ApiExchange>(
        reporter(),
        [listeners = m_successListeners](const ApiEvent& outcome) { listeners->notify(outcome); });
}

QJsonValue ApiClient::text(const QString& value)
{
    // A null QString becomes JSON null, but an empty one that is not null stays an empty text.
    return value.isNull() ? QJsonValue() : QJsonValue(value);
}

QJsonObject ApiClient::userBody(const QString& token, int userID, QJsonObject members)
{
    // Inserting replaces a member of the same name, so a "token" or "userID" already in `members`
    // gives way to these.
    members.insert("token", text(token));
    members.insert("userID", userID);
    return members;
}

ApiExchange::Report ApiClient::reporter() const
{
    // Requests overlap, so the event controller is for onlookers only: there an outcome names no request.
    return [subscribers = m_subscribers, successListeners = m_successListeners](const ApiEvent& outcome) {
        AppController::getInstance().getEventController().dispatchEvent(outcome);
        if (outcome.type == ApiEvent::REQUEST_SUCCESS)
            successListeners->notify(outcome);
        subscribers->notify(outcome);
    };
}

} // namespace velmora
