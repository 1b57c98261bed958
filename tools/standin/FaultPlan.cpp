/*
 * Picks a fault for each request and makes its reply wait as long as that fault says. A request
 * goes through draw(), and the ticket from there goes to await(). Both work under one mutex, and
 * one condition variable wakes the waiting threads.
 */
#include "standin/FaultPlan.h"

#include <algorithm>

namespace velmora::standin {

void FaultPlan::add(Endpoint endpoint, Fault fault, Times times)
{
    const std::scoped_lock lock(m_mutex);
    // One-off rules stay ahead of standing ones. From A (once), X (always), adding B (once) gives
    // A, B, X, and then Y (always) gives A, B, Y, X.
    const auto firstStanding = std::ranges::find(m_rules, Times::Always, &Rule::times);
    m_rules.insert(firstStanding, Rule{endpoint, std::move(fault), times});
}

void FaultPlan::setHook(FaultHook hook)
{
    const std::scoped_lock lock(m_mutex);
    m_hook = std::move(hook);
}

void FaultPlan::release(Endpoint endpoint)
{
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_rules, [&](const Rule& rule) { return rule.endpoint == endpoint && rule.fault.held; });
    ++m_releases[endpoint];
    m_changed.notify_all();
}

void FaultPlan::clear()
{
    const std::scoped_lock lock(m_mutex);
    m_rules.clear();
    m_hook = nullptr;
    for (auto& [endpoint, releases] : m_releases) {
        ++releases;
    }
    m_changed.notify_all();
}

void FaultPlan::close()
{
    const std::scoped_lock lock(m_mutex);
    m_closed = true;
    m_changed.notify_all();
}

FaultPlan::Ticket FaultPlan::draw(const Request& request)
{
    const std::scoped_lock lock(m_mutex);
    // The release count is noted under the lock that picks the fault, so a release during the
    // delay is not lost: noted 2, now 3, and the held reply goes on.
    return {takeFault(request), request.endpoint, m_releases[request.endpoint]};
}

Delivery FaultPlan::await(const Ticket& ticket)
{
    std::unique_lock lock(m_mutex);
    // Only close() cuts the delay short; a release does not.
    m_changed.wait_for(lock, ticket.fault.delay, [this] { return m_closed; });
    m_changed.wait(lock, [&] {
        return m_closed || !ticket.fault.held || m_releases[ticket.endpoint] != ticket.releasesBefore;
    });
    return m_closed ? Delivery::HangUp : ticket.fault.delivery;
}

Fault FaultPlan::takeFault(const Request& request)
{
    const auto match = std::ranges::find_if(m_rules, [&](const Rule& rule) {
        return rule.endpoint == request.endpoint && request.path.contains(rule.fault.pathContains);
    });
    if (match == m_rules.end()) {
        // The hook runs with m_mutex held, so it must not call back into this plan.
        return m_hook ? m_hook(request).value_or(Fault{}) : Fault{};
    }
    Fault fault = match->fault;
    if (match->times == Times::Once) {
        m_rules.erase(match);
    }
    return fault;
}

} // namespace velmora::standin
