/*
 * Logs the limits of each request, then sends it through the real client with those limits scaled
 * down or its deadline held back.
 */
#include "support/fakes/LimitedHttpClient.h"

namespace velmora {

void LimitedHttpClient::send(Lifetime& owner, const HttpRequest& request, Done done)
{
    // Logged before the scaling: a path ending in "/login" is kept under "login" with the app's
    // own limits.
    asked.emplace_back(request.url.path().section('/', -1), Limits{request.deadline, request.stallLimit});
    HttpRequest changed = request;
    changed.stallLimit /= share;
    if (changed.deadline)
        *changed.deadline /= share;
    if (!holdDeadlines || !changed.deadline) {
        HttpClient::send(owner, changed, std::move(done));
        return;
    }

    // The exchange belongs to a lifetime of its own, which the owner's end or the deadline ends.
    changed.deadline.reset();
    auto exchange = std::make_shared<Lifetime>();
    owner.onEndDuring(exchange->token(), [exchange] { exchange->end(); });
    Done answer = owner.guard([exchange, done = std::move(done)](const HttpReply& reply) {
        exchange->end();
        done(reply);
    });
    HttpClient::send(*exchange, changed, answer);
    m_held.push_back({exchange, exchange->token(), std::move(answer)});
}

void LimitedHttpClient::passDeadlines()
{
    // The list is emptied first, because an answer may send a new request that adds to it.
    for (Held& held : std::exchange(m_held, {})) {
        if (held.open.alive()) {
            // Ended before the answer, so that a late reply cannot answer a second time.
            held.exchange->end();
            held.done(HttpReply());
        }
    }
}

} // namespace velmora
