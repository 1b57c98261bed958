#pragma once

#include "standin/Fault.h"

#include <chrono>
#include <functional>
#include <memory>

namespace velmora::standin {

/// HTTP on the loopback interface, one thread a connection. It hides cpp-httplib from the rest of
/// the server. Destroying it cuts every connection and waits only for handlers that are running.
class HttpListener
{
public:
    struct Answer {
        Reply reply;
        Delivery delivery = Delivery::Send;
        std::chrono::milliseconds drip{0};
        bool dripBodyOnly = false;
    };
    using Handler = std::function<Answer(Request)>;

    /// Binds `port`, or a free one for 0. Throws std::runtime_error when it cannot.
    explicit HttpListener(int port);
    ~HttpListener();

    [[nodiscard]] int port() const;

    /// Starts answering; call it once. `handler` runs on the connections' threads.
    void serve(const Handler& handler);

private:
    class Server;
    std::unique_ptr<Server> m_server;
};

} // namespace velmora::standin
