#pragma once

#include "standin/Fault.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

namespace velmora::standin {

/// The faults that a test has ordered, and the place where delayed and held replies wait.
/// Thread-safe.
class FaultPlan
{
public:
    /// The fault that one request has drawn.
    struct Ticket {
        Fault fault;
        Endpoint endpoint = Endpoint::Unknown;
        int releasesBefore = 0; ///< A held reply waits for the release after these.
    };

    void add(Endpoint endpoint, Fault fault, Times times);
    void setHook(FaultHook hook);
    void release(Endpoint endpoint);

    /// Forgets every fault and the hook, and releases every held reply.
    void clear();

    /// Ends all waiting, now and later.
    void close();

    /// One-off faults in the order given, then the newest standing fault, then the hook's.
    [[nodiscard]] Ticket draw(const Request& request);

    /// Blocks while the reply is delayed or held.
    [[nodiscard]] Delivery await(const Ticket& ticket);

private:
    struct Rule {
        Endpoint endpoint;
        Fault fault;
        Times times;
    };

    [[nodiscard]] Fault takeFault(const Request& request);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Rule> m_rules; ///< In order of precedence.
    FaultHook m_hook;
    std::map<Endpoint, int> m_releases;
    bool m_closed = false;
};

} // namespace velmora::standin
