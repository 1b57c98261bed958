#pragma once

#include "standin/Account.h"
#include "standin/Fault.h"
#include "standin/Game.h"

#include <memory>
#include <vector>

namespace velmora::standin {

/// Plays every server that the app talks to, on loopback, for the tests and the demo.
///
/// It listens from construction to destruction on threads of its own and needs no event loop.
/// Every member function is thread-safe. Edits and the fault hook run on the server's threads.
class StandInServer
{
public:
    /// Port 0 takes a free one. Throws std::runtime_error when the port or the assets cannot be had.
    explicit StandInServer(int port = 0, const QString& assetsFolder = defaultAssetsFolder());
    ~StandInServer();

    /// The assets folder of the source tree.
    [[nodiscard]] static QString defaultAssetsFolder();

    [[nodiscard]] int port() const;

    /// "http://127.0.0.1:PORT/".
    [[nodiscard]] QString root() const;

    /// The content of a settings file that points the app at this server.
    [[nodiscard]] QJsonObject settings() const;

    // What was received

    /// Oldest first. A request is listed once it has taken effect, even while its reply is held.
    [[nodiscard]] std::vector<Request> requests() const;
    [[nodiscard]] std::vector<Request> requests(Endpoint endpoint) const;

    /// One line for each request that broke the protocol. A correct client leaves this empty.
    [[nodiscard]] QStringList refusals() const;

    /// Forgets the requests and the refusals.
    void clearRequests();

    // Faults. One-off faults queue up and go before the newest standing one.

    void inject(Endpoint endpoint, Fault fault, Times times = Times::Once);
    void replyWith(Endpoint endpoint, int status, const QByteArray& body, Times times = Times::Once);
    void failWith(Endpoint endpoint, const QString& error, Times times = Times::Once);
    void editReply(Endpoint endpoint, JsonEdit edit, Times times = Times::Once);
    void delay(Endpoint endpoint, std::chrono::milliseconds duration, Times times = Times::Once);
    void drop(Endpoint endpoint, Times times = Times::Once);
    void hold(Endpoint endpoint, Times times = Times::Once);

    /// Sends the endpoint's held replies and holds no more.
    void release(Endpoint endpoint);

    /// Asked about every request that no injected fault applies to, one request at a time.
    /// The hook must not change this server's faults.
    void setFaultHook(FaultHook hook);

    /// Back to normal: forgets the faults and the hook, and releases what is held.
    void clearFaults();

    // State

    /// The account's one valid token, which a sign-in hands out.
    [[nodiscard]] QString token(const Account& account) const;
    void setToken(const Account& account, const QString& token);

    /// Gives every account a new token; the old ones get "token_mismatch".
    void expireTokens();

    [[nodiscard]] int credits(const Account& account, Game game) const;
    void setCredits(const Account& account, Game game, int count);

private:
    struct Private;
    std::unique_ptr<Private> m_private;
};

} // namespace velmora::standin
