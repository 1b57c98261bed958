#include "standin/HttpListener.h"

#include <fcntl.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <list>
#include <set>
#include <string_view>
#include <thread>

namespace velmora::standin {

namespace {

constexpr auto loopback = "127.0.0.1";

/// An accepted socket whose output can be discarded.
class Connection final : public httplib::Stream
{
public:
    explicit Connection(socket_t socket)
        : m_socket(socket)
    {}

    void setDelivery(Delivery delivery, std::chrono::milliseconds drip, bool dripBodyOnly)
    {
        m_muted = delivery != Delivery::Send;
        m_drip = drip;
        m_headEnd = dripBodyOnly ? HEAD_END : std::string_view();
        if (delivery == Delivery::HangUp) {
            ::shutdown(m_socket, SHUT_RDWR);
        }
    }

    ssize_t read(char* data, size_t size) override
    {
        return TEMP_FAILURE_RETRY(::recv(m_socket, data, size, 0));
    }

    ssize_t write(const char* data, size_t size) override
    {
        if (m_muted) {
            return static_cast<ssize_t>(size);
        }
        if (m_drip.count() == 0) {
            return send(data, size);
        }
        const size_t quick = headLeftIn(std::string_view(data, size));
        if (quick > 0 && send(data, quick) != static_cast<ssize_t>(quick)) {
            return -1;
        }
        // A connection that is cut fails the next byte, so this ends at most a gap after the server stops.
        for (size_t sent = quick; sent < size; ++sent) {
            std::this_thread::sleep_for(m_drip);
            if (send(data + sent, 1) != 1) {
                return -1;
            }
        }
        return static_cast<ssize_t>(size);
    }

    [[nodiscard]] bool is_readable() const override { return true; }
    [[nodiscard]] bool is_writable() const override { return true; }
    [[nodiscard]] socket_t socket() const override { return m_socket; }
    void get_remote_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
    void get_local_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}

private:
    static constexpr std::string_view HEAD_END = "\r\n\r\n";

    /// How much of `bytes` belongs to a head that goes at once; none once the head is out.
    size_t headLeftIn(std::string_view bytes)
    {
        if (m_headEnd.empty()) {
            return 0;
        }
        // The head may come in several writes, and its end may be split between them.
        for (size_t index = 0; index < bytes.size(); ++index) {
            m_headEnd = bytes[index] == m_headEnd.front()  ? m_headEnd.substr(1)
                        : bytes[index] == HEAD_END.front() ? HEAD_END.substr(1)
                                                           : HEAD_END;
            if (m_headEnd.empty()) {
                return index + 1;
            }
        }
        return bytes.size();
    }

    ssize_t send(const char* data, size_t size) const
    {
        return TEMP_FAILURE_RETRY(::send(m_socket, data, size, MSG_NOSIGNAL));
    }

    socket_t m_socket;
    bool m_muted = false;
    std::chrono::milliseconds m_drip{0};
    /// What is left of the end of a head that goes at once; empty where every byte drips.
    std::string_view m_headEnd;
};

/// The connection that this thread serves: httplib does not pass it to a handler.
thread_local Connection* currentConnection = nullptr;

/// Unlike a pool it costs nothing to start, and stalled replies cannot exhaust it.
class ThreadPerTask final : public httplib::TaskQueue
{
public:
    void enqueue(std::function<void()> task) override
    {
        m_tasks.remove_if([](const std::future<void>& running) {
            return running.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        m_tasks.push_back(std::async(std::launch::async, std::move(task)));
    }

    void shutdown() override { m_tasks.clear(); }

private:
    std::list<std::future<void>> m_tasks;
};

Request toRequest(const httplib::Request& received)
{
    Request request;
    request.method = QString::fromStdString(received.method);
    request.path = QString::fromStdString(received.path);
    request.query = QString::fromStdString(received.target).section('?', 1);
    request.body = QByteArray::fromStdString(received.body);
    for (const auto& [name, value] : received.headers) {
        request.headers.insert(QString::fromStdString(name).toLower(), QString::fromStdString(value));
    }
    return request;
}

void fill(httplib::Response& response, const Reply& reply)
{
    response.status = reply.status;
    response.set_content(reply.body.toStdString(), reply.contentType.toStdString());
    response.set_header("Cache-Control", "no-store");
    if (!reply.location.isEmpty()) {
        response.set_header("Location", reply.location.toStdString());
    }
}

/// Compressing a long reply takes far longer than sending it over loopback.
void declineCompression(httplib::Request& request)
{
    request.headers.erase("Accept-Encoding");
}

/// Replaces httplib's SO_REUSEPORT, which would let two servers share one port unnoticed.
void reuseAddressOnly(socket_t socket)
{
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

} // namespace

/// httplib's server with a connection loop of our own, since the stock loop neither drops a reply
/// nor stops before its idle connections have timed out.
class HttpListener::Server final : private httplib::Server
{
public:
    explicit Server(int port)
        : m_port(port)
    {
        new_task_queue = [] { return new ThreadPerTask; };
        set_socket_options(reuseAddressOnly);
        set_tcp_nodelay(true);
        set_read_timeout(std::chrono::hours(24));
        if (port == 0) {
            m_port = bind_to_any_port(loopback);
        }
        if (m_port < 0 || (port != 0 && !bind_to_port(loopback, port))) {
            throw std::runtime_error("cannot listen on port " + std::to_string(port));
        }
        ::listen(svr_sock_, SOMAXCONN); // A burst of picture loads overflows the stock backlog of 5.
    }

    ~Server() override
    {
        if (!m_acceptor.joinable()) {
            ::close(svr_sock_);
            return;
        }
        stop();
        cutConnections();
        m_acceptor.join();
    }

    [[nodiscard]] int port() const { return m_port; }

    void serve(const HttpListener::Handler& handler)
    {
        const Handler answer = [handler](const httplib::Request& request, httplib::Response& response) {
            const auto [reply, delivery, drip, dripBodyOnly] = handler(toRequest(request));
            currentConnection->setDelivery(delivery, drip, dripBodyOnly);
            fill(response, reply);
        };
        Get(".*", answer).Post(".*", answer).Put(".*", answer).Patch(".*", answer).Delete(".*", answer);

        m_acceptor = std::thread([this] { listen_after_bind(); });
        while (!is_running()) { // Until then stop() would do nothing.
            std::this_thread::yield();
        }
    }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        ::fcntl(socket, F_SETFD, FD_CLOEXEC);
        if (admit(socket)) {
            Connection connection(socket);
            currentConnection = &connection;
            bool closed = false;
            while (!closed && process_request(connection, false, closed, declineCompression)) {
            }
            currentConnection = nullptr;
        }
        const std::scoped_lock lock(m_mutex);
        m_sockets.erase(socket);
        return ::close(socket) == 0;
    }

    [[nodiscard]] bool admit(socket_t socket)
    {
        const std::scoped_lock lock(m_mutex);
        m_sockets.insert(socket);
        return !m_stopping;
    }

    void cutConnections()
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
        for (const socket_t socket : m_sockets) {
            ::shutdown(socket, SHUT_RDWR);
        }
    }

    int m_port;
    std::mutex m_mutex;
    std::set<socket_t> m_sockets;
    bool m_stopping = false;
    std::thread m_acceptor;
};

HttpListener::HttpListener(int port)
    : m_server(std::make_unique<Server>(port))
{}

HttpListener::~HttpListener() = default;

int HttpListener::port() const
{
    return m_server->port();
}

void HttpListener::serve(const Handler& handler)
{
    m_server->serve(handler);
}

} // namespace velmora::standin
