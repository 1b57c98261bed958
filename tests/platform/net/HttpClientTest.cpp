/*
 * Runs the HTTP client against scripted local servers and checks what it reports, what the servers
 * received and when exchanges end. Requests go out under an owner whose end cancels them, and
 * answers arrive through callbacks while the test waits. Besides redirects, errors and TLS, the
 * tests cover time limits, the thread on which callbacks are released, and the reachability check.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/Reachability.h"
#include "support/ScriptedServer.h"
#include "support/TraceRecorder.h"
#include "support/Wait.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSslConfiguration>
#include <QThread>

#include <gmock/gmock.h>

#include <thread>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Members are destroyed in reverse order, so the owner goes first and the client next, while the
// server still stands.
class HttpClientTest : public testing::Test
{
protected:
    // Turns the callback into a return value by waiting for it. The answer must not arrive inside
    // send() itself, as callers may not be ready for it. If the wait fails, a default reply is
    // returned, so the caller's checks can still run.
    HttpReply exchange(const HttpRequest& request)
    {
        std::optional<HttpReply> reply;
        client.send(owner, request, [&](const HttpReply& received) { reply = received; });
        EXPECT_FALSE(reply);
        EXPECT_TRUE(waitUntil([&] { return reply.has_value(); }));
        return reply.value_or(HttpReply());
    }

    ScriptedServer server;
    HttpClient client;
    Lifetime owner;
};

TEST_F(HttpClientTest, PostsAndReportsTheAddressAfterRedirects)
{
    const QUrl target = server.url("/done?message=3");
    // The key holds the escaped query, so a client that decoded %2B or %40 on the way would find
    // no such reply.
    server.replies = {{"/forgot?email=a%2Bb%40c", ScriptedServer::redirect(target)},
                      {"/done?message=3", ScriptedServer::reply(200, "thanks")}};
    std::vector<std::pair<int, QUrl>> notices;
    const HttpReply reply =
        exchange({.method = "POST",
                  .url = server.url("/forgot?email=a%2Bb%40c"),
                  .headers = {{"Content-Type", "application/json"}},
                  .body = "{}",
                  .statusReceived = [&](int status, const QUrl& url) { notices.emplace_back(status, url); }});

    EXPECT_TRUE(reply.ok());
    EXPECT_EQ(reply.body, "thanks");
    EXPECT_EQ(reply.finalUrl, target);
    // The status notice comes once, for the final reply; the redirect itself is not announced.
    EXPECT_THAT(notices, ElementsAre(std::pair(200, target)));
    EXPECT_EQ(server.requests.at(0).method, "POST");
    EXPECT_EQ(server.requests.at(0).body, "{}");
    EXPECT_TRUE(server.requests.at(0).head.contains("Content-Type: application/json"));
}

TEST_F(HttpClientTest, SendsAPostAgainOnlyWhereARedirectAsks)
{
    // Status 307 asks for the same method and body at the new address, whereas the empty reply
    // makes the server hang up.
    server.replies = {{"/moved", ScriptedServer::redirect(server.url("/hangUp"), 307)}, {"/hangUp", ""}};
    for (const auto& [path, body] : {std::pair("/hangUp", "first"), {"/moved", "second"}}) {
        const HttpRequest post{"POST", server.url(path), {{"Content-Type", "text/plain"}}, body};
        EXPECT_FALSE(exchange(post).completed);
    }

    QByteArrayList received;
    for (const ScriptedServer::Request& request : server.requests)
        received << request.path + ' ' + request.body;
    // One "/hangUp first" shows that a POST is not repeated after a lost connection, since the
    // server may already have acted on it. "second" appears twice because the 307 asked for that.
    EXPECT_THAT(received, ElementsAre("/hangUp first", "/moved second", "/hangUp second"));
}

TEST_F(HttpClientTest, CompletesWithAnErrorStatus)
{
    for (const int status : {400, 401, 404, 500}) {
        server.replies["/"] = ScriptedServer::reply(status, "why");
        const HttpReply reply = exchange({.url = server.url("/")});
        // Completed means that a whole reply arrived, whatever its status; ok() is the stricter
        // test. The body of an error is kept.
        EXPECT_TRUE(reply.completed && !reply.ok()) << status;
        EXPECT_EQ(reply.status, status);
        EXPECT_EQ(reply.body, "why");
    }
}

TEST_F(HttpClientTest, DoesNotCompleteWithoutAWholeReplyOverHttp)
{
    const QUrl file = QUrl::fromLocalFile("/etc/passwd");
    // The failures differ in kind: a reply two bytes short, a redirect that leads to itself, and
    // one that leaves HTTP for a local file.
    server.replies = {{"/cut", ScriptedServer::reply(200, "whole").chopped(2)},
                      {"/circle", ScriptedServer::redirect(server.url("/circle"))},
                      {"/file", ScriptedServer::redirect(file)}};
    for (const QUrl& url : {server.url("/cut"), server.url("/circle"), server.url("/file"), file, QUrl(),
                            QUrl("data:,text"), QUrl("http://127.0.0.1:1/")})
        EXPECT_FALSE(exchange({.url = url}).completed) << qPrintable(url.toString());
    // Nothing is scripted for this path, so the server stays silent and the stall limit has to end
    // the exchange.
    EXPECT_FALSE(exchange({.url = server.url("/silent"), .stallLimit = 50ms}).completed);
}

TEST_F(HttpClientTest, GivesUpAtItsDeadlineHoweverTheBytesCome)
{
    // About 0.8 s of bytes, a moment apart.
    server.replies["/"] = ScriptedServer::reply(200, QByteArray(20, 'x'));
    // Gaps of 10 ms stay far below the stall limit of 5 s, so in this test only the deadline can
    // cut the reply off.
    server.dripGap = 10ms;
    const HttpRequest slow{.url = server.url("/"), .stallLimit = 5s};
    const HttpReply whole = exchange(slow);
    EXPECT_TRUE(whole.ok());
    EXPECT_EQ(whole.body, QByteArray(20, 'x'));

    HttpRequest timed = slow;
    // 300 ms falls well inside the 0.8 s that the bytes need, although they never stop coming.
    timed.deadline = 300ms;
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(exchange(timed).completed);
    EXPECT_GE(elapsed.elapsed(), 300);
    // The count of two includes the exchange that was given up: it must close its connection, not
    // merely stop listening.
    EXPECT_TRUE(waitUntil([&] { return server.closedConnections == 2; }));
}

/// Returns just after a whole second of the monotonic clock, which Qt's timers follow. A coarse timer of a
/// few seconds started then falls due at that whole second, early; a precise one does not.
void awaitTheStartOfASecond()
{
    using namespace std::chrono;
    for (;;) {
        const auto past = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()) % 1s;
        // Started 60 ms past the second, a 3 s timer pulled back to the whole second would end
        // after 2940 ms, which a floor of 3000 ms exposes.
        if (past >= 40ms && past < 100ms)
            return;
        // At 20 ms past it sleeps 20 ms; at 700 ms past it sleeps 340 ms, to 40 ms into the next
        // second. A sleep can overrun, so the loop checks again.
        std::this_thread::sleep_for(past < 40ms ? 40ms - past : 1040ms - past);
    }
}

TEST_F(HttpClientTest, KeepsToItsLimitsNeverEndingAnExchangeBeforeItsMoment)
{
    using Ms = std::chrono::milliseconds;
    const QByteArray body(2000, 'x');
    // The defaults describe an exchange that fails. The bounds on its end are checked only for
    // cases that do not complete.
    struct Case {
        const char* what;
        QByteArray reply; // empty: nothing is ever sent
        Ms dripGap{0};
        bool dripBodyOnly = true;
        std::optional<Ms> deadline;
        Ms stallLimit{30s};
        bool completes = false;
        Ms earliest{0};
        Ms latest{20s};
    };
    // The 2000 bytes need about 20 s, so the 3 s deadline strikes midway. A gap of 5 s outlasts
    // the 3 s stall limit. The 100 bytes that complete take about 1 s, over three times their
    // stall limit, so arriving body bytes must renew it. A dripping head must not: that exchange
    // ends after 300 ms.
    const Case cases[] = {
        {"a deadline, whatever comes", ScriptedServer::reply(200, body), 10ms, true, 3s, 30s, false, 3s,
         4500ms},
        {"silence after the head", ScriptedServer::reply(200, body), 5s, true, {}, 3s, false, 3s, 4500ms},
        {"silence from the start", {}, 0ms, true, {}, 3s, false, 3s, 4500ms},
        {"a deadline with a quick head", ScriptedServer::reply(200, body.first(100)), 10ms, true, 300ms, 30s,
         false, 300ms, 900ms},
        {"a body that keeps coming",
         ScriptedServer::reply(200, body.first(100)),
         10ms,
         true,
         {},
         300ms,
         true},
        {"a head that keeps coming",
         ScriptedServer::reply(200, body.first(1)),
         10ms,
         false,
         {},
         300ms,
         false,
         300ms,
         600ms},
    };

    // Side by side, so that every limit starts just after the same whole second.
    std::vector<std::unique_ptr<ScriptedServer>> servers;
    // Both vectors have their full size from the start, so callbacks can write to their own slot
    // in whatever order the exchanges end.
    std::vector<std::optional<HttpReply>> replies(std::size(cases));
    std::vector<qint64> ended(std::size(cases));
    awaitTheStartOfASecond();
    QElapsedTimer elapsed;
    elapsed.start();
    for (size_t index = 0; index < std::size(cases); ++index) {
        const Case& test = cases[index];
        // Held by pointer, a server stays at its address while the vector grows.
        auto& scripted = *servers.emplace_back(std::make_unique<ScriptedServer>());
        // With no reply scripted the server answers nothing, which is the silence this case needs.
        if (!test.reply.isEmpty())
            scripted.replies["/"] = test.reply;
        scripted.dripGap = test.dripGap;
        scripted.dripBodyOnly = test.dripBodyOnly;
        const HttpRequest request{
            .url = scripted.url("/"), .stallLimit = test.stallLimit, .deadline = test.deadline};
        // The index is captured by value because the loop changes it; the references are to locals
        // that outlive the wait below.
        client.send(owner, request, [&, index](const HttpReply& reply) {
            replies[index] = reply;
            ended[index] = elapsed.elapsed();
        });
    }
    // The reachability check runs alongside with the same 3 s limit, so it too is tested for
    // ending early.
    std::optional<qint64> unreachable;
    checkReachability(
        owner, servers.front()->url("/silent"), [&](bool) { unreachable = elapsed.elapsed(); }, 3s);
    ASSERT_TRUE(waitUntil(
        [&] { return unreachable && std::ranges::all_of(replies, &std::optional<HttpReply>::has_value); }));
    EXPECT_GE(*unreachable, 3000) << "reachability";

    for (size_t index = 0; index < std::size(cases); ++index) {
        const Case& test = cases[index];
        SCOPED_TRACE(test.what);
        EXPECT_EQ(replies[index]->completed, test.completes);
        if (!test.completes) {
            EXPECT_GE(ended[index], test.earliest.count());
            EXPECT_LT(ended[index], test.latest.count());
        }
    }
}

TEST_F(HttpClientTest, RefusesAnUntrustedCertificateAndARedirectToHttp)
{
    ScriptedServer secure(ScriptedServer::Security::SelfSignedTls);
    secure.replies = {{"/", ScriptedServer::reply(200)},
                      {"/down", ScriptedServer::redirect(server.url("/"))}};
    server.replies["/"] = ScriptedServer::reply(200);
    EXPECT_FALSE(exchange({.url = secure.url("/")}).completed);
    // The refusal has to come during the handshake, before a request with its contents is sent.
    EXPECT_TRUE(secure.requests.empty());

    ScriptedServer trusted(ScriptedServer::Security::SelfSignedTls);
    trusted.replies = secure.replies;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // The lambda copies the configuration before the certificate is added, so the owner's end puts
    // the former default back. Moving this below setCaCertificates() would leave the test's
    // certificate in force for later tests.
    owner.onEnd([configuration] { QSslConfiguration::setDefaultConfiguration(configuration); });
    configuration.setCaCertificates({trusted.certificate()});
    QSslConfiguration::setDefaultConfiguration(configuration);
    EXPECT_TRUE(exchange({.url = trusted.url("/")}).ok());
    EXPECT_FALSE(exchange({.url = trusted.url("/down")}).completed);
    // The plain server has a good reply ready, so its empty list shows that the redirect was
    // refused and not merely failed.
    EXPECT_TRUE(server.requests.empty());
}

TEST_F(HttpClientTest, HangsUpWithoutAnsweringWhenTheOwnerEnds)
{
    client.get(owner, server.url("/silent"), [](const HttpReply&) { ADD_FAILURE(); });
    // Waiting for the request to arrive makes sure that the owner ends during an exchange, not
    // before it.
    ASSERT_TRUE(waitUntil([&] { return !server.requests.empty(); }));
    owner.end();
    EXPECT_TRUE(waitUntil([&] { return server.closedConnections == 1; }, 20s));
}

TEST_F(HttpClientTest, LetsTheOwnerEndInTheStatusNoticeOrOutliveTheClient)
{
    server.replies = {{"/", ScriptedServer::reply(200, "body")},
                      {"/missing", ScriptedServer::reply(404, "no")}};
    const auto unwanted = [](const HttpReply&) { ADD_FAILURE(); };
    for (const char* path : {"/", "/missing"}) {
        const TraceRecorder warnings;
        // The owner is ended in one round and used again in the next, so each round takes its own
        // token to see that end.
        const Lifetime::Token token = owner.token();
        // The pause lets Qt's network thread read the whole reply, error status and all, in the meantime.
        const auto endOwner = [&](int, const QUrl&) {
            std::this_thread::sleep_for(50ms);
            owner.end();
        };
        client.send(owner, {.url = server.url(path), .statusReceived = endOwner}, unwanted);
        ASSERT_TRUE(waitUntil([&] { return !token.alive(); }));
        // Gives an answer that should not come, or a late warning, time to show itself.
        waitFor(50ms);
        EXPECT_THAT(warnings.lines(), testing::IsEmpty()) << path;
    }

    // The temporary client is gone at the end of this statement while its owner lives on; the
    // answer must still not come.
    HttpClient().get(owner, server.url("/"), unwanted);
    waitFor(50ms);
    owner.end();
}

TEST_F(HttpClientTest, ReleasesWhatItsCallbacksCapturedOnThisThreadAlsoWhenTheServerHangsUp)
{
    // Qt's network thread takes part in a POST that a server hangs up on: a few hundred rounds show a race.
    server.replies = {{"/hangUp", ""}, {"/", ScriptedServer::reply(200, "body")}};
    std::atomic<int> released = 0;
    std::atomic<int> elsewhere = 0;
    // Makes a token whose deleter runs when its last copy goes, even though the pointer is null.
    // It counts the release and notes whether it happened off the application's thread. The
    // counters are atomic because that may be another thread.
    const auto witness = [&] {
        return std::shared_ptr<void>(nullptr, [&](void*) {
            ++released;
            if (QThread::currentThread() != qApp->thread())
                ++elsewhere;
        });
    };
    constexpr int ROUNDS = 300;
    for (int round = 0; round < ROUNDS; ++round) {
        const HttpRequest post{.method = "POST",
                               .url = server.url(round % 3 == 0 ? "/" : "/hangUp"),
                               .body = "{}",
                               .statusReceived = [seen = witness()](int, const QUrl&) {}};
        bool answered = false;
        client.send(owner, post, [&answered, seen = witness()](const HttpReply&) { answered = true; });
        ASSERT_TRUE(waitUntil([&] { return answered; })) << "round " << round;
    }
    // Each round hands out two witnesses, one per callback, which makes 600. The release may
    // follow the answer, so it is waited for.
    ASSERT_TRUE(waitUntil([&] { return released == 2 * ROUNDS; }));
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(HttpClientTest, ReportsReachabilityExactlyOnce)
{
    server.replies = {{"/ping", ScriptedServer::reply(200)}, {"/broken", ScriptedServer::reply(503)}};
    std::vector<bool> reports;
    // Status 503 counts as unreachable although a reply came. The silent path is cut off after 50
    // ms.
    for (const auto& [path, limit] : {std::pair("/ping", 20000ms), {"/broken", 20000ms}, {"/silent", 50ms}}) {
        const size_t before = reports.size();
        checkReachability(
            owner, server.url(path), [&](bool reachable) { reports.push_back(reachable); }, limit);
        ASSERT_TRUE(waitUntil([&] { return reports.size() > before; }));
    }
    // A second report for the same check would arrive during this pause and lengthen the list.
    waitFor(50ms);
    EXPECT_THAT(reports, ElementsAre(true, false, false));
}

} // namespace
} // namespace velmora
