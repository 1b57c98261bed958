#pragma once

#include "constants/ApiUrl.h"
#include "services/ApiExchange.h"

namespace velmora {

/// What the clients of the web services share. Make a client for each request, subscribe, then call:
///
///     ApiService client;
///     client.onOutcome(owner, [](const ApiEvent& outcome) { ... });
///     client.getNews(token, userID, brandID, jobRoleID);
///
/// The request goes on to its one outcome whether or not the client is kept. A canned reply comes during the
/// call itself.
class ApiClient
{
public:
    /// `listener` hears the outcome of this client's request and of no other, unless `owner` has ended.
    void onOutcome(Lifetime& owner, std::function<void(const ApiEvent&)> listener);

    /// `listener` hears this client's request succeed, before the listeners of `onOutcome` do, unless `owner`
    /// has ended. A launch outlives its time-out, and this alone hears it if it succeeds afterwards.
    void onSuccess(Lifetime& owner, std::function<void(const ApiEvent&)> listener);

    /// Whether this client gives canned replies instead of asking the server.
    [[nodiscard]] bool isTestData() const { return m_isTestData; }

protected:
    using CannedReply = QJsonObject (*)();

    /// What becomes of a success that comes after the time-out.
    enum class LateSuccess {
        Dropped,
        Kept, ///< Only for what the server cannot take back, such as a launch that spends a credit.
    };

    explicit ApiClient(bool isTestData);
    ~ApiClient() = default;

    void postRequest(const Endpoint& endpoint, const QJsonObject& body, CannedReply canned,
                     ApiExchange::ResponseCheck isUsable = nullptr, LateSuccess late = LateSuccess::Dropped);
    void answerAtOnce(const ApiEvent& outcome);
    [[nodiscard]] std::shared_ptr<ApiExchange> newExchange(LateSuccess late = LateSuccess::Dropped);

    /// A text as a member of a body: null if it is missing.
    [[nodiscard]] static QJsonValue text(const QString& value);

    /// The members that say who is asking, followed by `members`.
    [[nodiscard]] static QJsonObject userBody(const QString& token, int userID, QJsonObject members = {});

private:
    [[nodiscard]] ApiExchange::Report reporter() const;

    using Listeners = Signal<const ApiEvent&>;

    bool m_isTestData;
    std::shared_ptr<Listeners> m_subscribers = std::make_shared<Listeners>();
    std::shared_ptr<Listeners> m_successListeners = std::make_shared<Listeners>();
};

} // namespace velmora
