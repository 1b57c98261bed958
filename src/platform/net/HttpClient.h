#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Service.h"

#include <QObject>
#include <QUrl>

#include <chrono>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace velmora {

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    /// The exchange fails after this long without progress, counted from the sending, from the moment the
    /// reply's head is whole, and from each piece of its body. The bytes of the head are not seen one by one,
    /// so a head must be whole within this time. Zero sets no such limit.
    std::chrono::milliseconds stallLimit = std::chrono::seconds(30);
    /// The exchange fails once this long has passed since it was sent, however its bytes come. Without one, a
    /// transfer that keeps making progress takes as long as it needs.
    std::optional<std::chrono::milliseconds> deadline;
    /// Hears the status and the address of the final reply, once, before its body is complete.
    std::function<void(int status, const QUrl& finalUrl)> statusReceived;
};

struct HttpReply {
    /// A whole reply came, whatever its status. Otherwise the other members are empty.
    bool completed = false;
    int status = 0;
    /// The address after redirects.
    QUrl finalUrl;
    QByteArray body;

    [[nodiscard]] bool ok() const { return completed && status >= 200 && status < 300; }
};

/// Exchanges over http and https; any other address fails. Certificates are verified, a redirect never leads
/// from https to http, and nothing is cached. An exchange never answers during the call that starts it, and
/// is aborted when its owner ends. A POST is never sent twice, unless a redirect asks for it. No limit falls
/// due before its moment.
class HttpClient : public Service<HttpClient>
{
public:
    using Done = std::function<void(const HttpReply&)>;

    HttpClient();
    ~HttpClient() override;

    virtual void send(Lifetime& owner, const HttpRequest& request, Done done);

    void get(Lifetime& owner, const QUrl& url, Done done) { send(owner, {.url = url}, std::move(done)); }

private:
    /// What one exchange calls back. It lives on this thread, as a child of the reply.
    struct ReplyListener : QObject {
        ReplyListener(QNetworkReply& reply, const HttpRequest& request, Done done);

        /// Ends the exchange at once, with `outcome` as its answer, or none.
        void giveUp(QNetworkReply& reply, std::optional<HttpReply> outcome = std::nullopt);

        Done answer;
        std::function<void(int status, const QUrl& finalUrl)> notice;
        /// Ends when the reply is complete; meanwhile the owner's end aborts it.
        Lifetime exchange;
        /// Runs while the exchange makes no progress, if it has a limit on that.
        QTimer* stall = nullptr;
        bool ended = false;
    };

    /// Made by the first exchange, because setting up TLS is slow.
    std::unique_ptr<QNetworkAccessManager> m_network;
    /// Ends first, so that exchanges which go down with the client do not answer.
    Lifetime m_lifetime;
};

} // namespace velmora
