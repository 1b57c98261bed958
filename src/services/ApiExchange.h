#pragma once

#include "events/ApiEvent.h"
#include "platform/net/HttpClient.h"

namespace velmora {

/// One exchange with a server, from sending to its one outcome, with every step written to the request log.
///
/// The network and the frame clock own it between them, through the callbacks that it hands them. It goes
/// when neither can call it any more, even if the clock was purged and no outcome ever came.
class ApiExchange : public std::enable_shared_from_this<ApiExchange>
{
public:
    using Report = std::function<void(const ApiEvent&)>;

    /// Says whether the `response` of an accepted reply holds what the request cannot do without.
    using ResponseCheck = bool (*)(const QJsonObject& response);

    /// `report` hears the one outcome. With `lateSuccess`, the time-out does not end the exchange: a success
    /// that comes after it goes to `lateSuccess`, and nothing else of the late reply goes anywhere. That is
    /// for a request whose effect the server cannot take back, such as a launch that spends a credit.
    explicit ApiExchange(Report report, Report lateSuccess = {});

    /// Posts `body` and judges the reply by its envelope.
    void postRequest(const QString& url, const QJsonObject& body, ResponseCheck isUsable);

    /// Posts an empty object, and finds the answer in the address to which the server redirects.
    void postQueryStringRequest(const QString& url);

    void checkConnection();

private:
    template <typename Function>
    [[nodiscard]] auto keepingAlive(Function function);

    /// Writes a step to the request log, unless the user who was signed in when it began has signed out.
    void logRequest(const QString& step, const QString& url, const QJsonObject& members = {}) const;
    void send(const char* step, const QString& url, const QJsonObject& body,
              std::function<void(const QByteArray&)> completed);
    void validateResponse(const QByteArray& body, ResponseCheck isUsable);
    void validateQueryStringRequestResponse();
    void reportTimeOut();
    void finish(const ApiEvent& outcome);
    /// Runs `report`, with the request log silent if the user who was signed in when the exchange began has
    /// signed out.
    void tell(const Report& report, const ApiEvent& outcome) const;

    Report m_report;
    Report m_lateSuccess;
    QString m_responseURL;
    Lifetime::Token m_signedIn;
    Lifetime m_inFlight;
};

} // namespace velmora
