#pragma once

#include "platform/core/Lifetime.h"

namespace velmora {

/// A list of listeners, each of which is heard until its owner ends. A listener may connect others, end
/// owners or destroy the signal; one connected during a notification hears only later ones.
template <typename... Args>
class Signal
{
public:
    using Listener = std::function<void(Args...)>;

    void connect(Lifetime& owner, Listener listener)
    {
        std::erase_if(m_connections, [](const Connection& connection) { return !connection.owner.alive(); });
        m_connections.push_back({owner.token(), std::move(listener)});
    }

    void notify(Args... args) const
    {
        const std::vector<Connection> connections = m_connections;
        for (const Connection& connection : connections) {
            if (connection.owner.alive())
                connection.listener(args...);
        }
    }

private:
    struct Connection {
        Lifetime::Token owner;
        Listener listener;
    };

    std::vector<Connection> m_connections;
};

} // namespace velmora
