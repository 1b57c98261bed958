#include "platform/net/HttpClient.h"

#include "platform/net/OneShotBody.h"

#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QTimer>

namespace velmora {

namespace {

int statusOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool isRedirect(const QNetworkReply& reply)
{
    return statusOf(reply) / 100 == 3 && reply.hasRawHeader("Location");
}

HttpReply outcomeOf(QNetworkReply& reply)
{
    // Qt calls an error status an error too, but numbers those above the errors of the connection.
    const bool errorStatus = statusOf(reply) >= 400 && reply.error() > QNetworkReply::UnknownProxyError;
    if (reply.error() != QNetworkReply::NoError && !errorStatus)
        return {};
    return {.completed = true, .status = statusOf(reply), .finalUrl = reply.url(), .body = reply.readAll()};
}

/// Qt makes a timer of 2 s or more a coarse one, whose moment it rounds, often to an earlier one: not so a
/// limit.
QTimer& limitTimer(QObject& context, std::chrono::milliseconds length)
{
    auto& timer = *new QTimer(&context);
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.setInterval(length);
    return timer;
}

/// A POST cannot be repeated if an idle connection turns out to be dead, so it gets a manager, and with that
/// a connection, of its own.
QNetworkReply* postOnce(QNetworkAccessManager& shared, const QNetworkRequest& request,
                        const QByteArray& content)
{
    auto* network = new QNetworkAccessManager(&shared);
    network->setCookieJar(shared.cookieJar());
    shared.cookieJar()->setParent(&shared); // the line above has taken it

    auto* body = new OneShotBody(content);
    QNetworkReply* reply = network->post(request, body);
    body->setParent(reply);
    QObject::connect(reply, &QNetworkReply::finished, network, &QObject::deleteLater);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, body] {
        // These redirects ask for the same request at another address.
        if (statusOf(*reply) == 307 || statusOf(*reply) == 308)
            body->allowRewind();
    });
    return reply;
}

QNetworkReply* start(QNetworkAccessManager& network, const HttpRequest& request)
{
    QNetworkRequest native(request.url);
    native.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    for (const auto& [name, value] : request.headers)
        native.setRawHeader(name, value);

    if (request.method == "GET")
        return network.get(native);
    if (request.method == "POST")
        return postOnce(network, native, request.body);
    return network.sendCustomRequest(native, request.method, request.body);
}

} // namespace

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

void HttpClient::send(Lifetime& owner, const HttpRequest& request, Done done)
{
    auto answer = m_lifetime.guard(owner.guard([done = std::move(done)](const HttpReply& reply) {
        if (done)
            done(reply);
    }));
    if (request.url.scheme() != "http" && request.url.scheme() != "https") {
        QTimer::singleShot(0, [answer] { answer(HttpReply()); });
        return;
    }

    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    QNetworkReply* reply = start(*m_network, request);
    auto* listener = new ReplyListener(*reply, request, std::move(answer));
    if (request.statusReceived)
        listener->notice = owner.guard(request.statusReceived);
    owner.onEndDuring(listener->exchange.token(), [listener, reply] { listener->giveUp(*reply); });
}

HttpClient::ReplyListener::ReplyListener(QNetworkReply& reply, const HttpRequest& request, Done done)
    : QObject(&reply)
    , answer(std::move(done))
{
    // The timers go with the reply.
    if (request.deadline) {
        QTimer& deadline = limitTimer(*this, *request.deadline);
        connect(&deadline, &QTimer::timeout, this, [this, &reply] { giveUp(reply, HttpReply()); });
        deadline.start();
    }
    if (request.stallLimit.count() > 0) {
        stall = &limitTimer(*this, request.stallLimit);
        connect(stall, &QTimer::timeout, this, [this, &reply] { giveUp(reply, HttpReply()); });
        const auto progress = [this] { stall->start(); };
        connect(&reply, &QNetworkReply::uploadProgress, this, progress);
        connect(&reply, &QNetworkReply::downloadProgress, this, progress);
        stall->start();
    }

    // Qt may release a connection's functor on its network thread, so these hold nothing but pointers, and
    // what the callbacks captured goes on this thread, with this object at the latest.
    connect(&reply, &QNetworkReply::finished, this, [this, &reply] { giveUp(reply, outcomeOf(reply)); });
    connect(&reply, &QNetworkReply::metaDataChanged, this, [this, &reply] {
        if (stall)
            stall->start();
        if (notice && !isRedirect(reply))
            std::exchange(notice, {})(statusOf(reply), reply.url());
    });
}

void HttpClient::ReplyListener::giveUp(QNetworkReply& reply, std::optional<HttpReply> outcome)
{
    // An exchange that is still open is deleted rather than aborted: Qt may have an error status of the
    // reply's own yet to report, and would then warn that the reply failed twice.
    if (std::exchange(ended, true))
        return; // a limit that fell due as the reply finished
    disconnect(&reply, nullptr, this, nullptr);
    exchange.end();
    notice = nullptr;
    reply.deleteLater();
    if (outcome)
        std::exchange(answer, {})(*outcome);
}

} // namespace velmora
