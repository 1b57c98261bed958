#include "standin/StandInServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>

#include <gmock/gmock.h>

#include <thread>

namespace velmora::standin {
namespace {

using namespace std::chrono_literals;

// Each prefix ends in a slash, so that a test appends the bare method name.
const QString app = "/api/app/2.10/Service.svc/";
const QString lane = "/api/game/2.10/lane_switch/Service.svc/";
const QString slot = "/api/game/2.10/slot_machine/Service.svc/";
// The account that signedIn() uses. The page addresses written out below carry its id as 101.
const Account& alex = accounts::salesExecutive;

/// One request over a bare socket, so that no client library retries, redirects or tidies it.
class Exchange
{
public:
    // Sends the request but does not read the reply, so a test can keep several exchanges open and
    // read them in the order it likes.
    Exchange(const StandInServer& server, const QString& request, const QByteArray& body = {})
    {
        m_socket.connectToHost("127.0.0.1", static_cast<quint16>(server.port()));
        m_socket.write(request.toUtf8() + " HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: "
                       + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        // No event loop runs here, so this blocking call is what connects the socket and sends the
        // buffered request.
        m_socket.waitForBytesWritten();
    }

    // A closed connection also ends the wait without data, so the second check tells silence from
    // a hang-up.
    bool staysSilent() { return !m_socket.waitForReadyRead(40) && m_socket.isValid(); }

    /// Status 0 when the connection ends without a reply.
    Reply reply()
    {
        // The status is the second word: "HTTP/1.1 200 OK" gives 200. An empty line converts to 0.
        Reply reply{.status = readLine().section(' ', 1, 1).toInt()};
        QMap<QString, QString> headers;
        for (QString line = readLine(); !line.isEmpty(); line = readLine()) {
            // Only the first ": " separates name from value, so a value may contain another one.
            headers.insert(line.section(": ", 0, 0), line.section(": ", 1));
        }
        // The body can arrive in pieces. A missing length counts as 0, and a closed connection or
        // a timeout ends the wait early.
        while (m_socket.bytesAvailable() < headers["Content-Length"].toInt() && m_socket.waitForReadyRead()) {
        }
        reply.location = headers["Location"];
        reply.body = m_socket.readAll();
        return reply;
    }

private:
    QString readLine()
    {
        while (!m_socket.canReadLine() && m_socket.waitForReadyRead()) {
        }
        return QString::fromUtf8(m_socket.readLine()).trimmed();
    }

    QTcpSocket m_socket;
};

QByteArray text(const QJsonObject& body)
{
    return QJsonDocument(body).toJson();
}

void awaitRequests(const StandInServer& server, std::size_t count)
{
    // Returns once the server has recorded the requests, so that a test can fix the order in which
    // several of them arrive.
    while (server.requests().size() < count) {
        std::this_thread::sleep_for(1ms);
    }
}

class StandInServerTest : public testing::Test
{
protected:
    Reply get(const QString& target) { return Exchange(server, "GET " + target).reply(); }

    // The const result makes `[]` choose the read-only overload, which yields an undefined value
    // for a missing key instead of inserting it.
    const QJsonObject post(const QString& path, const QJsonObject& body)
    {
        const Reply reply = Exchange(server, "POST " + path, text(body)).reply();
        return QJsonDocument::fromJson(reply.body)["response"].toObject();
    }

    // The default adds a brand; `signedIn({})` leaves it out, for a call that takes just the token
    // and the user.
    QJsonObject signedIn(QJsonObject members = {{"brandID", 1}}) const
    {
        members["token"] = server.token(alex);
        members["userID"] = alex.id;
        return members;
    }

    // Answers the first `correct` of five questions rightly, so 3 marks ids 0 to 2 as correct. It
    // returns the course as read afterwards, which shows what the server stored and not merely
    // what it replied.
    const QJsonObject submitQuiz(int moduleId, int correct)
    {
        QJsonArray answers;
        for (int i = 0; i < 5; ++i) {
            answers.append(QJsonObject{{"id", i},
                                       {"answeredCorrectly", i < correct},
                                       {"answeredOption", 0},
                                       {"answeredLabel", "A"}});
        }
        post(app + "submitlearningmoduleresult",
             signedIn({{"brandID", 1},
                       {"moduleID", moduleId},
                       {"numCorrect", correct},
                       {"numQuestions", 5},
                       {"answers", QString::fromUtf8(QJsonDocument(answers).toJson())}}));
        return post(app + "getenrolledcourse", signedIn({{"brandID", 1}, {"courseID", 1}}));
    }

    StandInServer server;
};

TEST_F(StandInServerTest, RefusesWhatACorrectClientNeverSends)
{
    const QString build = "POST " + app + "checkbuildnumber";
    // The first row is valid, and the next five each spoil one member of it: missing, extra, text
    // for a number, a fraction, text for a boolean. Among the others are a bare ampersand that
    // splits the email, `userId` where the page wants `userid`, and a key that belongs to another
    // page.
    const struct {
        QString request;
        QByteArray body;
        int status;
    } cases[] = {
        {build, R"({"platform":"ios","build":27,"isTestApp":false})", 200},
        {build, R"({"platform":"ios","build":27})", 400},
        {build, R"({"platform":"ios","build":27,"isTestApp":false,"extra":1})", 400},
        {build, R"({"platform":"ios","build":"27","isTestApp":false})", 400},
        {build, R"({"platform":"ios","build":27.5,"isTestApp":false})", 400},
        {build, R"({"platform":"ios","build":27,"isTestApp":"false"})", 400},
        {build, "[]", 400},
        {"GET " + app + "checkbuildnumber", "", 404},
        {"POST " + app + "getprizedrawstatus", "{}", 404},
        {"POST /Account/forgot?email=a&b@velmora.example", "{}", 400},
        {"GET /uploads/%2E%2E/%2E%2E/demo/news.json", "", 404},
        {"GET /pages/faq_link?token=t&userId=101&brandid=1", "", 400},
        {"GET /pages/statement_link?key=demo-key-rewardAPIKey&token=t&userid=101", "", 403},
        {"POST /push/players", R"({"app_id":"other","device_type":0,"notification_types":1})", 400},
    };
    for (const auto& [request, body, status] : cases) {
        SCOPED_TRACE(request.toStdString() + ' ' + body.toStdString());
        // Cleared for each row, so that the count below concerns this request alone.
        server.clearRequests();
        EXPECT_EQ(Exchange(server, request, body).reply().status, status);
        EXPECT_EQ(server.refusals().size(), status == 200 ? 0 : 1);
    }
}

TEST_F(StandInServerTest, ATokenWorksForItsOwnerUntilItExpires)
{
    // The plus, slash and ampersand have a meaning in addresses. JSON carries them as they are,
    // while a page address must encode them.
    server.setToken(alex, "a+b/c&d");
    EXPECT_EQ(post(app + "login", {{"email", alex.email}, {"password", "wrong"}})["success"], "false");
    const QJsonObject login = post(app + "login", {{"email", alex.email}, {"password", alex.password}});
    EXPECT_EQ(login["user"]["token"], "a+b/c&d");

    const auto check = [&](int userId) {
        return post(app + "checkaccesstoken", {{"token", "a+b/c&d"}, {"userID", userId}})["error"].toString();
    };
    EXPECT_EQ(check(alex.id), "none");
    EXPECT_EQ(check(accounts::manager.id), "token_mismatch");
    EXPECT_EQ(get("/pages/faq_link?token=a%2Bb%2Fc%26d&userid=101&brandid=1").status, 200);
    // Differs from the address above in its bare plus, which a form-encoded query reads as a
    // space, so the token no longer matches.
    EXPECT_EQ(get("/pages/faq_link?token=a+b%2Fc%26d&userid=101&brandid=1").status, 401);

    server.expireTokens();
    EXPECT_EQ(check(alex.id), "token_mismatch");
}

TEST_F(StandInServerTest, OnlyOneAccountIsToldToUpdate)
{
    for (const Account* account : accounts::all) {
        // The build check names no user, so its answer has to follow from the login just before
        // it.
        post(app + "login", {{"email", account->email}, {"password", account->password}});
        const QJsonObject check =
            post(app + "checkbuildnumber", {{"platform", "ios"}, {"build", 27}, {"isTestApp", false}});
        // Compares addresses, as the list points to the account objects themselves.
        EXPECT_EQ(check["newVersionAvailable"].toBool(), account == &accounts::mustUpdate);
    }
}

TEST_F(StandInServerTest, ThePasswordResetRedirectsToItsOutcome)
{
    // Exchange does not follow redirects, so the Location header can be read. Outcome 3 is for a
    // known address, 2 for an unknown one.
    const auto reset = [&](const QString& email) {
        return Exchange(server, "POST /Account/forgot?email=" + email, "{}").reply().location;
    };
    EXPECT_EQ(reset("alex%40velmora.example"), server.root() + "Account/login?message=3");
    EXPECT_EQ(reset("nobody%40velmora.example"), server.root() + "Account/login?message=2");
    EXPECT_EQ(get("/Account/login?message=3").status, 200);
}

TEST_F(StandInServerTest, OnlyTheFirstPassOfAModuleEarnsACredit)
{
    server.setCredits(alex, Game::LaneSwitch, 0);
    // The attempts build on each other. 3 of 5 fails and earns nothing, 4 of 5 passes and earns
    // one credit, and a later 5 of 5 changes neither the stored score nor the credits.
    const struct {
        int correct, status;
        QString score;
        int credits;
    } attempts[] = {{3, 1, "3/5", 0}, {4, 2, "4/5", 1}, {5, 2, "4/5", 1}};
    for (const auto& [correct, status, score, credits] : attempts) {
        const QJsonValue card = submitQuiz(11, correct)["modules"][0];
        EXPECT_EQ(card["status"].toInt(), status);
        EXPECT_EQ(card["score"].toString(), score);
        EXPECT_EQ(server.credits(alex, Game::LaneSwitch), credits);
    }
}

TEST_F(StandInServerTest, ALaunchSpendsACreditAndItsResultCountsOnce)
{
    server.setCredits(alex, Game::LaneSwitch, 1);
    const QJsonObject before = post(lane + "getgamedashboard", signedIn());
    const QJsonValue playId = post(lane + "submitgamelaunch", signedIn())["gamePlayID"];
    // The single credit went to the launch above, so this one is refused.
    EXPECT_EQ(post(lane + "submitgamelaunch", signedIn())["success"], "false");

    const QJsonObject result =
        signedIn({{"gamePlayID", playId}, {"win", true}, {"score", 999'999}, {"time", 90}});
    EXPECT_EQ(post(lane + "submitgameresult", result)["success"], "true");
    // The repeat is accepted like the first, but the history below grows by just one entry.
    EXPECT_EQ(post(lane + "submitgameresult", result)["success"], "true");

    const QJsonObject after = post(lane + "getgamedashboard", signedIn());
    // The default of -1 tells a missing member from a true zero.
    EXPECT_EQ(after["hubCreditsRemaining"].toInt(-1), 0);
    // Spending lowers what remains, not what was earned.
    EXPECT_EQ(after["hubCreditsEarned"], before["hubCreditsEarned"]);
    EXPECT_EQ(after["statements"].toArray().size(), before["statements"].toArray().size() + 1);
    EXPECT_EQ(after["statements"][0]["score"], "999,999");
    EXPECT_EQ(after["winners"][0]["name"], "Alex Marchetti");
    EXPECT_EQ(after["userEntry"]["pos"].toInt(), 1);
}

TEST_F(StandInServerTest, TheSlotMachineHistoryShowsTheSpinsThatWereGranted)
{
    const QJsonObject launch = post(slot + "submitgamelaunch", signedIn());
    // The launch has already settled the spins; the result completes the play whose history is
    // read next.
    post(slot + "submitgameresult",
         signedIn({{"gamePlayID", launch["gamePlayID"]}, {"win", true}, {"score", 0}, {"time", 0}}));

    const QJsonValue prizes = post(slot + "getgamedata", signedIn())["statements"][0]["prizes"];
    // Stops the test here if the history has another length, as the loop compares exactly three
    // spins.
    ASSERT_EQ(prizes.toArray().size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(prizes[i]["description"], launch["spins"][i]["description"]);
        // A prize of 0 is a losing spin, which must not be highlighted.
        EXPECT_EQ(prizes[i]["highlight"].toBool(), launch["spins"][i]["prize"].toInt() != 0);
    }
}

TEST_F(StandInServerTest, OneOffFaultsGoBeforeStandingOnesAndTheHook)
{
    // The hook and the standing fault are set before the one-off ones, so the order of the answers
    // below cannot come from the order of these calls.
    server.setFaultHook([](const Request&) { return Fault{.reply = Reply::failure("hook")}; });
    server.failWith(Endpoint::CheckAccessToken, "standing", Times::Always);
    server.failWith(Endpoint::CheckAccessToken, "first");
    // An edit of a reply is used up by one request too, so it answers the second call and the
    // standing fault takes over from the third.
    server.editReply(Endpoint::CheckAccessToken, [](QJsonObject& response) { response["error"] = "second"; });
    for (const QString expected : {"first", "second", "standing", "standing"}) {
        EXPECT_EQ(post(app + "checkaccesstoken", signedIn({}))["error"].toString(), expected);
    }
    // This endpoint has no fault of its own, so the hook answers.
    EXPECT_EQ(post(app + "getcampaigncenterlist", signedIn())["error"], "hook");

    server.clearFaults();
    // The normal answer shows that the hook was cleared along with the standing fault.
    EXPECT_EQ(post(app + "checkaccesstoken", signedIn({}))["error"], "none");
}

TEST_F(StandInServerTest, ARequestTakesEffectEvenWhenItsReplyIsHeldOrLost)
{
    // Three credits for three launches: the balance below reaches 0 although no launch has been
    // answered with success by then.
    server.setCredits(alex, Game::LaneSwitch, 3);
    server.hold(Endpoint::LaneSwitchLaunch);
    server.drop(Endpoint::LaneSwitchLaunch);
    server.inject(Endpoint::LaneSwitchLaunch, {.delivery = Delivery::HangUp});
    const auto launch = [&] {
        // Built directly in the caller's variable, since a QTcpSocket can be neither copied nor
        // moved.
        return Exchange(server, "POST " + lane + "submitgamelaunch", text(signedIn()));
    };

    Exchange held = launch();
    // Each wait makes sure that the launch has arrived before the next is sent, so the first meets
    // the hold, the second the drop and the third the hang-up.
    awaitRequests(server, 1);
    Exchange dropped = launch();
    awaitRequests(server, 2);
    EXPECT_EQ(launch().reply().status, 0);
    EXPECT_EQ(server.credits(alex, Game::LaneSwitch), 0);
    EXPECT_TRUE(held.staysSilent());

    server.release(Endpoint::LaneSwitchLaunch);
    EXPECT_EQ(held.reply().status, 200);
    // The release lets the held reply go, but a dropped one never comes.
    EXPECT_TRUE(dropped.staysSilent());
}

TEST(StandInServerLifetime, StoppingDoesNotWaitForIdleOrStalledConnections)
{
    // An optional lets the test destroy the server at a chosen moment while client connections are
    // still open.
    std::optional<StandInServer> server(std::in_place);
    const int port = server->port();
    // The port is taken, so a second server cannot start on it; the last line shows that it is
    // free again after the stop.
    EXPECT_THROW(StandInServer{port}, std::runtime_error);

    Exchange idle(*server, "GET /api/ping.html");
    EXPECT_EQ(idle.reply().status, 200);
    server->hold(Endpoint::Ping);
    // With an hour's delay, a stop that waited for the reply could not go unnoticed.
    server->delay(Endpoint::Ping, 1h);
    Exchange held(*server, "GET /api/ping.html");
    Exchange delayed(*server, "GET /api/ping.html");
    // The count includes the ping that was already answered.
    awaitRequests(*server, 3);

    server.reset();
    // Status 0 shows that the stop cut the connection without sending the held reply.
    EXPECT_EQ(held.reply().status, 0);
    EXPECT_EQ(delayed.reply().status, 0);
    EXPECT_NO_THROW(StandInServer{port});
}

TEST_F(StandInServerTest, EveryPageIsServedWithItsFieldsFilledIn)
{
    const QString token = "token=" + server.token(alex);
    // The pages differ in how they spell the names in their query, so both spellings are kept
    // ready.
    const QString lower = token + "&userid=101&brandid=1";
    const QString upper = token + "&userId=101&brandId=1";
    QStringList targets{
        "perform_link?key=demo-key-performAPIKey&" + upper,
        "perform_claimsale_link?key=demo-key-rewardAPIKey&" + lower,
        "perform_claim_link?key=demo-key-statementAPIKey&" + lower,
        "nps_interviewcredits_link?key=demo-key-npsAPIKey&" + upper,
        "reward_link?key=demo-key-rewardAPIKey&" + lower,
        "orderhistory_link?key=demo-key-orderHistoryAPIKey&" + lower,
        "statement_link?key=demo-key-statementAPIKey&" + token + "&userid=101",
        "engage_link?key=demo-key-engageAPIKey&" + token + "&userId=101&jobRoleId=3&brandId=1&newsId=212",
        "campaign_link?key=demo-key-campaignAPIKey&" + upper + "&campaignCentreId=7",
    };
    for (const char* link : {"nps_howitworks_link", "nps_tc_link", "privacy_link", "faq_link", "tc_link"}) {
        // The brackets make a QString first. Without them, `link + '?'` would be pointer
        // arithmetic on a char pointer.
        targets.append(link + ('?' + lower));
    }
    for (const QString section : {"perform", "learn", "play", "engage", "campaign"}) {
        targets.append("howItWorks-SalesManagersAndAbove-" + section + '?' + lower);
    }
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        const Reply page = get("/pages/" + target);
        EXPECT_EQ(page.status, 200);
        EXPECT_TRUE(page.body.contains("<h1>"));
        // Double braces would be a placeholder that was left unfilled.
        EXPECT_FALSE(page.body.contains("{{"));
    }
}

} // namespace
} // namespace velmora::standin
