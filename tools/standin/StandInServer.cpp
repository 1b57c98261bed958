/*
 * Runs the HTTP server and lets its owner inspect the traffic, change accounts and inject faults.
 * A request gets its endpoint, draws a fault, and is recorded and dispatched under the mutex; its
 * reply is then edited, garbled and delivered outside it. The listener's threads and the owner's
 * calls share the programme and the records, so both sides lock the mutex to reach them.
 */
#include "standin/StandInServer.h"

#include "standin/FaultPlan.h"
#include "standin/HttpListener.h"
#include "standin/Programme.h"
#include "standin/PushService.h"
#include "standin/Routes.h"

#include <QJsonDocument>

namespace velmora::standin {

namespace {

// Edits the inside of the envelope when there is one, and otherwise the whole document, so an edit
// need not know the envelope. A body that is no JSON object is edited as an empty one.
QByteArray edited(const QByteArray& body, const JsonEdit& edit)
{
    QJsonObject document = QJsonDocument::fromJson(body).object();
    if (document.contains("response")) {
        QJsonObject response = document.value("response").toObject();
        edit(response);
        // `toObject` gave a copy, so the edited one has to be put back.
        document["response"] = response;
    } else {
        edit(document);
    }
    return Reply::json(document).body;
}

} // namespace

// The listener must come before the programme, whose root address takes its port from it.
struct StandInServer::Private {
    Private(int port, const QString& assetsFolder)
        : listener(std::in_place, port)
        , programme(assetsFolder, QString("http://127.0.0.1:%1/").arg(listener->port()))
    {
        // Serving starts in the body, when the other members exist, since a request may arrive at
        // once on another thread.
        listener->serve([this](Request request) { return answer(std::move(request)); });
    }

    ~Private()
    {
        // The plan is closed before the listener goes, because the listener's threads may still be
        // inside `faults.await`.
        faults.close();
        // Declared first, the listener would otherwise be destroyed last, after the members that
        // its threads use.
        listener.reset(); // Its threads use the other members.
    }

    HttpListener::Answer answer(Request request)
    {
        // This comes first, because dispatch and the filtered list of requests go by the endpoint.
        request.endpoint = endpointOf(request);
        const FaultPlan::Ticket ticket = faults.draw(request);
        Reply reply = receive(request, ticket.fault.reply);
        // The edit comes before the garbling, as it must parse the body and a garbled one may no
        // longer parse.
        if (ticket.fault.edit) {
            reply.body = edited(reply.body, ticket.fault.edit);
        }
        if (ticket.fault.garble) {
            ticket.fault.garble(reply.body);
        }
        // By now the mutex is free and the handler has run, so a held or delayed reply blocks no
        // other request, and its effects on the programme already stand.
        return {reply, faults.await(ticket), ticket.fault.drip, ticket.fault.dripBodyOnly};
    }

    Reply receive(const Request& request, const std::optional<Reply>& replacement)
    {
        const std::scoped_lock lock(mutex);
        // Recorded before the replacement is considered, so a request with a replaced reply is
        // listed too.
        requests.push_back(request);
        // Returning here skips dispatch: no token is checked, no credit or module changes, and no
        // refusal is noted.
        if (replacement) {
            return *replacement;
        }
        Reply reply = dispatch(programme, request);
        // A plain failure leaves the reason empty, so the list holds protocol errors alone, such
        // as "POST /push/players: Unknown app_id".
        if (!reply.refusalReason.isEmpty()) {
            refusals.append(request.method + ' ' + request.path + ": " + reply.refusalReason);
        }
        return reply;
    }

    std::optional<HttpListener> listener;
    FaultPlan faults;

    std::mutex mutex; ///< Guards the members below.
    Programme programme;
    std::vector<Request> requests;
    QStringList refusals;
};

StandInServer::StandInServer(int port, const QString& assetsFolder)
    : m_private(std::make_unique<Private>(port, assetsFolder))
{}

StandInServer::~StandInServer() = default;

QString StandInServer::defaultAssetsFolder()
{
    return VELMORA_ASSETS_DIR;
}

int StandInServer::port() const
{
    return m_private->listener->port();
}

QString StandInServer::root() const
{
    // The root is const after construction, so reading it needs no lock.
    return m_private->programme.root;
}

QJsonObject StandInServer::settings() const
{
    // The root ends in a slash, so the parts added to it start without one.
    return {
        {"BASE_URL", root()},
        {"CONFIG_ROOT", root()},
        {"BASE_ACCOUNT_URL", QString(root() + "Account/")},
        {"BASE_ADMIN_URL", root()},
        {"EMAIL_SUPPORT", "support@velmora.example"},
        {"EMAIL_ENQUIRIES", "enquiries@velmora.example"},
        {"EMAIL_APP_REPORT", "app-reports@velmora.example"},
        {"SUPPORT_PHONE", "01632 960417"},
        {"PUSH_SERVICE_URL", QString(root() + "push/")},
        {"PUSH_NOTIFICATION_SERVER_APP_ID", pushAppId},
    };
}

std::vector<Request> StandInServer::requests() const
{
    const std::scoped_lock lock(m_private->mutex);
    // The copy is made under the lock, so the caller's list does not change as more requests
    // arrive.
    return m_private->requests;
}

std::vector<Request> StandInServer::requests(Endpoint endpoint) const
{
    // The other overload locks the mutex itself. Holding it here as well would deadlock, as
    // std::mutex is not recursive.
    std::vector<Request> matching = requests();
    std::erase_if(matching, [&](const Request& request) { return request.endpoint != endpoint; });
    return matching;
}

QStringList StandInServer::refusals() const
{
    const std::scoped_lock lock(m_private->mutex);
    return m_private->refusals;
}

void StandInServer::clearRequests()
{
    // One lock covers both lists, so no request can land between the two clears. Accounts and
    // faults are left alone.
    const std::scoped_lock lock(m_private->mutex);
    m_private->requests.clear();
    m_private->refusals.clear();
}

void StandInServer::inject(Endpoint endpoint, Fault fault, Times times)
{
    // The fault plan is not among the members that the mutex guards, so the lock is not taken.
    m_private->faults.add(endpoint, std::move(fault), times);
}

void StandInServer::replyWith(Endpoint endpoint, int status, const QByteArray& body, Times times)
{
    // The handler does not run, so the programme stays unchanged. The content type remains
    // application/json whatever the body holds.
    inject(endpoint, {.reply = Reply{.status = status, .body = body}}, times);
}

void StandInServer::failWith(Endpoint endpoint, const QString& error, Times times)
{
    inject(endpoint, {.reply = Reply::failure(error)}, times);
}

void StandInServer::editReply(Endpoint endpoint, JsonEdit edit, Times times)
{
    // Unlike a replaced reply, an edited one comes from the real handler, so credits and progress
    // change as usual.
    inject(endpoint, {.edit = std::move(edit)}, times);
}

void StandInServer::delay(Endpoint endpoint, std::chrono::milliseconds duration, Times times)
{
    inject(endpoint, {.delay = duration}, times);
}

void StandInServer::drop(Endpoint endpoint, Times times)
{
    inject(endpoint, {.delivery = Delivery::Drop}, times);
}

void StandInServer::hold(Endpoint endpoint, Times times)
{
    inject(endpoint, {.held = true}, times);
}

void StandInServer::release(Endpoint endpoint)
{
    m_private->faults.release(endpoint);
}

void StandInServer::setFaultHook(FaultHook hook)
{
    m_private->faults.setHook(std::move(hook));
}

void StandInServer::clearFaults()
{
    m_private->faults.clear();
}

QString StandInServer::token(const Account& account) const
{
    const std::scoped_lock lock(m_private->mutex);
    // An account that is not a demo account makes `participant` throw std::invalid_argument, here
    // and in the other calls that take an account.
    return m_private->programme.participant(account).token;
}

void StandInServer::setToken(const Account& account, const QString& token)
{
    const std::scoped_lock lock(m_private->mutex);
    m_private->programme.participant(account).token = token;
}

void StandInServer::expireTokens()
{
    const std::scoped_lock lock(m_private->mutex);
    m_private->programme.expireTokens();
}

int StandInServer::credits(const Account& account, Game game) const
{
    const std::scoped_lock lock(m_private->mutex);
    return m_private->programme.participant(account).ledger(game).creditsRemaining();
}

void StandInServer::setCredits(const Account& account, Game game, int count)
{
    const std::scoped_lock lock(m_private->mutex);
    // The ledger is found and changed while the lock is held. A reference kept beyond it could
    // race with a handler.
    m_private->programme.participant(account).ledger(game).setCredits(count);
}

} // namespace velmora::standin
