#pragma once

#include <QSslCertificate>
#include <QTcpServer>
#include <QUrl>

#include <chrono>
#include <map>

namespace velmora {

/// A loopback HTTP server that answers each path with the bytes that a test gives it, however wrong, and then
/// hangs up. On any other path it stays silent.
class ScriptedServer
{
public:
    enum class Security { Plain, SelfSignedTls };

    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray head;
        QByteArray body;
    };

    explicit ScriptedServer(Security security = Security::Plain);

    [[nodiscard]] static QByteArray reply(int status, const QByteArray& body = {});
    [[nodiscard]] static QByteArray redirect(const QUrl& target, int status = 302);

    [[nodiscard]] QUrl url(const QString& path) const;
    [[nodiscard]] const QSslCertificate& certificate() const { return m_certificate; }

    std::map<QByteArray, QByteArray> replies;
    /// Where not zero, each reply goes a byte at a time, this far apart.
    std::chrono::milliseconds dripGap{0};
    /// Sends the head of a dripped reply at once.
    bool dripBodyOnly = false;
    std::vector<Request> requests;
    int closedConnections = 0;

private:
    void serve(QTcpSocket& socket);
    void drip(QTcpSocket& socket, const QByteArray& bytes);

    QSslCertificate m_certificate;
    std::unique_ptr<QTcpServer> m_server;
};

} // namespace velmora
