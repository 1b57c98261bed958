#include "platform/net/Reachability.h"

#include "platform/net/HttpClient.h"

#include <QTimer>

namespace velmora {

void checkReachability(Lifetime& owner, const QUrl& url, std::function<void(bool)> report,
                       std::chrono::milliseconds limit)
{
    // The reply and the timer race; the first ends the probe, which silences the other.
    const auto probe = std::make_shared<Lifetime>();
    owner.onEndDuring(probe->token(), [probe] { probe->end(); });
    const auto finish = probe->guard([probe, report = owner.guard(std::move(report))](bool reachable) {
        probe->end();
        report(reachable);
    });
    QTimer::singleShot(limit, Qt::PreciseTimer, [finish] { finish(false); });
    HttpClient::current().get(*probe, url, [finish](const HttpReply& reply) { finish(reply.ok()); });
}

} // namespace velmora
