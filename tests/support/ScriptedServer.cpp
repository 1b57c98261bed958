/*
 * Collects each request until it is whole, records it in `requests`, and looks its path up in
 * `replies`. The reply is then written in one go or handed to `drip`, which spreads it over timer
 * ticks. All of it runs on signals, so the test's thread must keep its event loop turning.
 */
#include "support/ScriptedServer.h"

#include "support/ChildProcess.h"

#include <QSslKey>
#include <QSslServer>
#include <QTimer>

namespace velmora {

namespace {

QSslConfiguration selfSignedIdentity()
{
    // Key and certificate come out in one PEM text, from which each is read below. The alternative
    // name is the address that `url` uses, so a client that trusts the certificate can also match
    // the host.
    const QByteArray pem = runScript("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -noenc "
                                     "-keyout - -subj /CN=test -addext subjectAltName=IP:127.0.0.1");
    QSslConfiguration identity;
    identity.setPrivateKey(QSslKey(pem, QSsl::Ec));
    identity.setLocalCertificate(QSslCertificate(pem));
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    return identity;
}

} // namespace

ScriptedServer::ScriptedServer(Security security)
{
    if (security == Security::Plain) {
        m_server = std::make_unique<QTcpServer>();
    } else {
        auto server = std::make_unique<QSslServer>();
        server->setSslConfiguration(selfSignedIdentity());
        // Kept for clients to trust, and also what makes `url` choose https.
        m_certificate = server->sslConfiguration().localCertificate();
        m_server = std::move(server);
    }
    // With no port given, the system picks a free one, which `url` reads back.
    m_server->listen(QHostAddress::LocalHost);
    QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, [this] {
        QTcpSocket* socket = m_server->nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(*socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, [this] { ++closedConnections; });
    });
}

QByteArray ScriptedServer::reply(int status, const QByteArray& body)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nConnection: close\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray ScriptedServer::redirect(const QUrl& target, int status)
{
    // The body is empty, so "Connection:" occurs once and the new header lands just before it.
    return reply(status).replace("Connection:", "Location: " + target.toEncoded() + "\r\nConnection:");
}

QUrl ScriptedServer::url(const QString& path) const
{
    const QString scheme = m_certificate.isNull() ? "http" : "https";
    return scheme + "://127.0.0.1:" + QString::number(m_server->serverPort()) + path;
}

void ScriptedServer::serve(QTcpSocket& socket)
{
    // Peeking leaves the bytes in the socket, so that the next `readyRead` sees the request from
    // its start again.
    const QByteArray received = socket.peek(socket.bytesAvailable());
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    const QByteArray head = received.first(headEnd);
    const QByteArray body = received.sliced(headEnd + 4);
    // A request without the header gives an empty text, which reads as 0, so it is whole once its
    // head is. With a length of 10 and 4 bytes of body here, it waits.
    if (body.size() < QString(head).toLower().section("content-length:", 1).section('\r', 0, 0).toInt())
        return;

    socket.skip(received.size());
    const QByteArrayList words = head.split(' ');
    requests.push_back({words[0], words[1], head, body});
    // An unknown path is still recorded, and its connection stays open.
    if (const auto found = replies.find(words[1]); found == replies.end()) {
        return;
    } else if (dripGap.count() > 0 && !found->second.isEmpty()) {
        drip(socket, found->second);
    } else {
        socket.write(found->second);
        // Closes only after the pending bytes are written.
        socket.disconnectFromHost();
    }
}

void ScriptedServer::drip(QTcpSocket& socket, const QByteArray& bytes)
{
    qsizetype sent = 0;
    if (dripBodyOnly) {
        sent = bytes.indexOf("\r\n\r\n") + 4;
        socket.write(bytes.first(sent));
    }
    // As the socket's child, the timer cannot outlive the socket that its callback refers to.
    auto* timer = new QTimer(&socket);
    timer->setTimerType(Qt::PreciseTimer);
    // The callback keeps its own copy of the bytes and its own count. Five bytes at a gap of 10 ms
    // take about 50 ms, the first going after one gap.
    QObject::connect(timer, &QTimer::timeout, [&socket, timer, bytes, sent]() mutable {
        socket.write(bytes.sliced(sent++, 1));
        if (sent == bytes.size()) {
            timer->stop();
            socket.disconnectFromHost();
        }
    });
    timer->start(dripGap);
}

} // namespace velmora
