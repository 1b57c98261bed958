/*
 * Sends requests from the API clients to a local test server and checks what goes out, what comes
 * back as an outcome and what is written to the log. A test starts an operation through the
 * fixture, which collects the outcomes in one list, then waits in real time for the network and
 * moves a test clock by hand for time-outs. Outcomes are tied to the fixture's owner and not to
 * the client, so a client may be gone before its reply. The last tests switch to canned replies,
 * where nothing may reach the server.
 */
#include "services/ApiService.h"

#include "constants/Copy.h"
#include "parsers/DataParser.h"
#include "parsers/GameDataParser.h"
#include "services/GameApiService.h"
#include "state/RequestLog.h"
#include "support/Json.h"
#include "support/ServerFixture.h"
#include "support/Wait.h"

namespace velmora {
namespace {

using Route = standin::Endpoint;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const standin::Account& ACCOUNT = standin::accounts::salesExecutive;
const int USER_ID = ACCOUNT.id;

class Requests : public ServerFixture
{
protected:
    // Registers the token with the server, so tests can make signed-in calls without a login
    // first.
    Requests() { server.setToken(ACCOUNT, token); }

    /// Starts a request with a client that is dropped at once.
    template <typename Client, typename... Parameters, typename... Arguments>
    void start(void (Client::*operation)(Parameters...), const Arguments&... arguments)
    {
        outcomes.clear();
        Client client;
        client.onOutcome(owner, [this](const ApiEvent& outcome) { outcomes.push_back(outcome); });
        (client.*operation)(arguments...);
    }

    /// Makes a request, and checks that no time-out follows its outcome.
    ApiEvent call(auto operation, const auto&... arguments)
    {
        start(operation, arguments...);
        EXPECT_TRUE(waitUntil([&] { return !outcomes.empty(); }));
        // 60 s is beyond the longest time-out used here, 10 s. A timer that outlived the reply
        // would add a second outcome, and the size check would fail.
        clock.advance(60);
        EXPECT_THAT(outcomes, SizeIs(1));
        return outcomes.at(0);
    }

    void startNews() { start(&ApiService::getNews, token, USER_ID, 1, 3); }
    ApiEvent getNews() { return call(&ApiService::getNews, token, USER_ID, 1, 3); }
    ApiEvent login() { return call(&ApiService::login, ACCOUNT.email, ACCOUNT.password); }

    [[nodiscard]] bool arrives(Route endpoint) const
    {
        return waitUntil([&] { return !server.requests(endpoint).empty(); });
    }

    static void change(QString Settings::*member, const QString& value)
    {
        Settings settings = Config::settings();
        settings.*member = value;
        Config::setSettings(settings);
    }

    /// The log's entries without their times.
    static QStringList log()
    {
        QStringList entries = RequestLog::entries();
        // section('|', 1) drops the text before the first bar and keeps the later bars:
        // "time|cmd:a|page:b" becomes "cmd:a|page:b".
        for (QString& entry : entries)
            entry = entry.section('|', 1);
        return entries;
    }

    const QString token = "secret-token";
    // Port 1 of this machine, where a connection is expected to fail: for tests that need a
    // request without a reply.
    const QString nobodyListens = "http://127.0.0.1:1/";
    std::vector<ApiEvent> outcomes;
    Lifetime owner;
};

TEST_F(Requests, EachOperationPostsItsBodyToItsEndpoint)
{
    // The call() in the argument has finished before this body runs, so the last request and the
    // last log entry are those of the operation. Bodies are compared as JSON objects, so the order
    // of members does not matter.
    const auto expect = [&](const ApiEvent& outcome, const QString& path, const QByteArray& body) {
        SCOPED_TRACE(path.toStdString());
        const standin::Request request = server.requests().back();
        EXPECT_EQ(request.method + ' ' + request.path, "POST /api/" + path);
        EXPECT_EQ(request.headers["content-type"], "application/json");
        EXPECT_EQ(request.json(), jsonObject('{' + body + '}'));
        EXPECT_EQ(outcome.type, ApiEvent::REQUEST_SUCCESS) << outcome.errorText().toStdString();
        // The log names just the last two parts of the path: "app/2.10/Service.svc/getnews" is
        // logged as "Service.svc/getnews".
        EXPECT_EQ(log().back(), "cmd:validateResponse|page:" + path.section('/', -2) + "[success:true,]");
    };
    const QString service = "app/2.10/Service.svc/";
    const QString lane = "game/2.10/lane_switch/Service.svc/";
    const QString slot = "game/2.10/slot_machine/Service.svc/";
    const QByteArray user = "'token': 'secret-token', 'userID': " + QByteArray::number(USER_ID);
    const QByteArray brand = user + ", 'brandID': 2";
    const QByteArray result = user + ", 'gamePlayID': 7, 'win': true, 'score': 8, 'time': 9";

    expect(call(&ApiService::checkAccessToken, token, USER_ID), service + "checkaccesstoken", user);
    expect(call(&ApiService::checkBuildNumber, "ios", 27, false), service + "checkbuildnumber",
           "'platform': 'ios', 'build': 27, 'isTestApp': false");
    expect(call(&ApiService::getNews, token, USER_ID, 2, 3), service + "getnews", brand + ", 'jobRoleID': 3");
    expect(call(&ApiService::submitPushNotificationID, token, USER_ID, "p", "d"),
           service + "submitpushnotificationid", user + ", 'pushNotificationID': 'p', 'deviceID': 'd'");
    expect(call(&ApiService::getGameCreditData, token, USER_ID, 2), service + "getgamecreditdata", brand);
    expect(call(&ApiService::getGameCampaignCenterAccess, token, USER_ID, 2),
           service + "getcampaigncenteraccess", brand);
    expect(call(&ApiService::getGameCampaignCenterList, token, USER_ID, 2), service + "getcampaigncenterlist",
           brand);
    expect(call(&ApiService::getNotificationsAndMessages, token, USER_ID, 2),
           service + "getnotificationsandmessages", brand);
    expect(call(&ApiService::getEnrolledCourse, token, USER_ID, 2, 4), service + "getenrolledcourse",
           brand + ", 'courseID': 4");

    // Has to follow the course request directly: outcomes[0] still holds that reply, and the next
    // call() empties the list.
    const int moduleID = DataParser::parseCourse(outcomes[0].response()).modules.at(0).id;
    // The answers travel as one JSON string, not as a nested list, so the expected body holds them
    // in quotes with their inner quotes escaped.
    const QByteArray answers =
        R"([{"id":1,"answeredCorrectly":false,"answeredOption":0,"answeredLabel":"a"}])";
    expect(call(&ApiService::submitLearningModuleResult, token, USER_ID, 2, moduleID, 0, 1, answers),
           service + "submitlearningmoduleresult",
           brand + ", 'numCorrect': 0, 'numQuestions': 1, 'moduleID': " + QByteArray::number(moduleID)
               + ", 'answers': '" + QByteArray(answers).replace('"', "\\\"") + '\'');

    expect(call(&GameApiService::getGameDashboardLaneSwitch, token, USER_ID, 2), lane + "getgamedashboard",
           brand);
    expect(call(&GameApiService::submitGameLaunchLaneSwitch, token, USER_ID, 2), lane + "submitgamelaunch",
           brand);
    expect(call(&GameApiService::submitGameResultLaneSwitch, token, USER_ID, 7, true, 8, 9),
           lane + "submitgameresult", result);
    expect(call(&GameApiService::getGameDataSlotMachine, token, USER_ID, 2), slot + "getgamedata", brand);
    expect(call(&GameApiService::submitGameLaunchSlotMachine, token, USER_ID, 2), slot + "submitgamelaunch",
           brand);
    expect(call(&GameApiService::submitGameResultSlotMachine, token, USER_ID, 7, true, 8, 9),
           slot + "submitgameresult", result);

    expect(login(), service + "login",
           QString("'email': '%1', 'password': '%2'").arg(ACCOUNT.email, ACCOUNT.password).toUtf8());
}

TEST_F(Requests, EveryStepIsLoggedButNoSecret)
{
    const UserVO user = DataParser::parseUser(login().data);
    // With the user saved, the file search below covers what the app stores about a user as well
    // as the log.
    app().saveUser(user);
    EXPECT_THAT(log(),
                ElementsAre("cmd:postRequest|page:Service.svc/login[email:" + ACCOUNT.email + ",]",
                            "cmd:httpResponseStatusEventHandler|page:Service.svc/login[httpStatus:200,]",
                            "cmd:requestCompleteHandler|page:Service.svc/login[status:complete,]",
                            "cmd:validateResponse|page:Service.svc/login[success:true,]"));

    EXPECT_EQ(call(&ApiService::getNews, user.token, 101, 1, 3).type, ApiEvent::REQUEST_SUCCESS);
    // Entry 4 is the first of the second request, after four from the login. The token is left out
    // of it, while the ids are logged.
    EXPECT_EQ(log().at(4), "cmd:postRequest|page:Service.svc/getnews[brandID:1,jobRoleID:3,userID:101,]");
    EXPECT_THAT(sandbox.filesContaining(ACCOUNT.password), IsEmpty());
    EXPECT_THAT(sandbox.filesContaining(user.token), IsEmpty());
}

TEST_F(Requests, AMissingTokenIsSentAsNullAndRefused)
{
    EXPECT_TRUE(call(&ApiService::checkAccessToken, QString(), USER_ID).isTokenMismatch());
    // A null QString becomes JSON null, not an empty string.
    EXPECT_TRUE(server.requests().back().json()["token"].isNull());
    EXPECT_TRUE(log().back().endsWith("[error:token_mismatch,success:false,]"));
}

TEST_F(Requests, OnlyTheExactEnvelopeSucceedsWhateverTheStatus)
{
    // Success needs the text "true" and the text "none". The HTTP status has no say: this reply
    // passes with 500.
    const QByteArray accepted = R"({"response": {"success": "true", "error": "none"}})";
    server.replyWith(Route::GetNews, 500, accepted);
    EXPECT_EQ(getNews().type, ApiEvent::REQUEST_SUCCESS);

    server.replyWith(Route::GetNews, 403, R"({"response": {"success": "true", "error": "Closed today"}})");
    const ApiEvent refused = getNews();
    EXPECT_EQ(refused.type, ApiEvent::REQUEST_FAIL);
    EXPECT_EQ(refused.errorText(), "Closed today");

    // Near misses: a boolean, a capital letter, a list and a missing error. The reply is still
    // handed over in data, but with no real error text in it errorText() gives a general sentence,
    // unlike "Closed today" above.
    for (const QByteArray& body : QByteArrayList{
             R"({"response": {"success": true, "error": "none"}})",
             R"({"response": {"success": "True", "error": "none"}})",
             R"({"response": {"success": "true", "error": ["none"]}})",
             R"({"response": {"success": "true"}})",
         }) {
        server.replyWith(Route::GetNews, 200, body);
        const ApiEvent outcome = getNews();
        EXPECT_EQ(outcome.type, ApiEvent::REQUEST_FAIL) << body.data();
        EXPECT_EQ(outcome.data, jsonObject(body));
        EXPECT_EQ(outcome.errorText(), "The server sent an unexpected reply");
    }
}

TEST_F(Requests, ABodyWithoutAnEnvelopeFailsWithAnEmptyResponse)
{
    // Nothing, HTML, JSON cut short, the wrong top-level type, a response that is no object, bytes
    // that are not UTF-8, and lists nested 100,000 deep, far past the depth that Qt's parser
    // accepts. They end alike, with an empty response object in place of the body.
    for (const QByteArray& body : QByteArrayList{"", "<html>Oops</html>", R"({"response": {"success": "tr)",
                                                 "[]", "null", R"({"response": "ok"})", "\xff\xfe",
                                                 QByteArray(100000, '[') + QByteArray(100000, ']')}) {
        server.replyWith(Route::GetNews, 200, body);
        const ApiEvent outcome = getNews();
        EXPECT_EQ(outcome.type, ApiEvent::REQUEST_FAIL) << body.left(40).data();
        EXPECT_EQ(outcome.data, jsonObject("{'response': {}}"));
        EXPECT_TRUE(log().back().endsWith("[error:undefined,success:false,]"));
    }
}

TEST_F(Requests, ASignInWithoutAUserOrATokenFails)
{
    // The envelope still reports success in these replies; the sign-in fails because the user is
    // absent or no object, or its token is null or empty.
    for (const auto& [path, value] : {std::pair<QString, QJsonValue>{"user", QJsonValue::Undefined},
                                      {"user", "Alex"},
                                      {"user/token", QJsonValue::Null},
                                      {"user/token", ""}}) {
        server.editReply(Route::Login, [edit = std::pair(path, value)](QJsonObject& response) {
            response = withMember(response, edit.first, edit.second);
        });
        const ApiEvent outcome = login();
        EXPECT_EQ(outcome.type, ApiEvent::REQUEST_FAIL);
        EXPECT_EQ(outcome.errorText(), Copy::UNEXPECTED_REPLY);
    }
}

TEST_F(Requests, TheParsersSurviveTheWrongTypeInAnyMemberOfARealReply)
{
    int variants = 0;
    for (const ApiEvent& real : {
             call(&ApiService::getEnrolledCourse, token, USER_ID, 1, 1),
             call(&ApiService::getNotificationsAndMessages, token, USER_ID, 1),
             call(&GameApiService::getGameDashboardLaneSwitch, token, USER_ID, 1),
             call(&GameApiService::getGameDataSlotMachine, token, USER_ID, 1),
             call(&GameApiService::submitGameLaunchSlotMachine, token, USER_ID, 1),
             login(),
         }) {
        forEachWrongType(real.data, [&](const WrongType& variant) {
            const ApiEvent reply(ApiEvent::REQUEST_SUCCESS, variant.document.toObject());
            // Each variant goes through all six parsers, not just the one meant for it. The
            // results are dropped: the test is that parsing ends without a crash.
            std::ignore =
                std::tuple(DataParser::parseUser(reply.data), DataParser::parseCourse(reply.response()),
                           DataParser::parseMessages(reply.response()),
                           GameDataParser::parseGameDataLaneSwitch(reply.data),
                           GameDataParser::parseGameDataSlotMachineCreditStatement(reply.data),
                           GameDataParser::parseGameDataSlotMachineSpin(reply.data));
            ++variants;
        });
    }
    EXPECT_GT(variants, 500);
}

TEST_F(Requests, TheTimeOutIsTheConfiguredOneOrTenSeconds)
{
    change(&Settings::BASE_URL, nobodyListens);
    // nullopt has to come first: it leaves the app without a config from this test, while the
    // later rounds set one that stays. 0 and -5 are no usable limits and give 10 s; 3 is taken as
    // it is.
    for (const auto& [configured, seconds] :
         {std::pair<std::optional<int>, int>{std::nullopt, 10}, {0, 10}, {-5, 10}, {3, 3}}) {
        if (configured)
            app().setAppConfig(AppConfigVO{.timeout = *configured});
        startNews();
        // 0.01 s short of the limit nothing has come; 0.02 s more puts the clock 0.01 s past it.
        clock.advance(seconds - 0.01);
        EXPECT_THAT(outcomes, IsEmpty());
        clock.advance(0.02);
        ASSERT_THAT(outcomes, SizeIs(1));
        EXPECT_EQ(outcomes[0].type, ApiEvent::REQUEST_TIMEOUT);
        EXPECT_EQ(log().back(), QString("cmd:timeOut|page:[timeout:%1,]").arg(seconds));
    }
}

TEST_F(Requests, ABrokenConnectionOrALateReplyLeavesItToTheTimeOut)
{
    const QString root = server.root();
    server.hold(Route::GetNews);
    // The held server comes first and the dead address second. In the second round arrives() is
    // true at once, since the first round's request is still on record.
    for (const QString& address : {root, nobodyListens}) {
        change(&Settings::BASE_URL, address);
        startNews();
        ASSERT_TRUE(arrives(Route::GetNews));
        // Gives a refused connection time to be noticed: it must not yield an outcome of its own
        // before the time-out.
        waitFor(std::chrono::milliseconds(50));
        EXPECT_THAT(outcomes, IsEmpty());
        clock.advance(10);
        // Lets the late reply through, which must not add a second outcome.
        server.release(Route::GetNews);
        waitFor(std::chrono::milliseconds(50));
        ASSERT_THAT(outcomes, SizeIs(1));
        EXPECT_EQ(outcomes[0].type, ApiEvent::REQUEST_TIMEOUT);
    }
}

TEST_F(Requests, OnlyALaunchIsHeardAfterItsTimeOutAndOnlyIfItIsGranted)
{
    using Operation = void (GameApiService::*)(const QString&, int, int);
    const struct {
        Route endpoint;
        Operation operation;
        std::optional<standin::Reply> reply;
        // How many successes may still arrive after the time-out: one for a launch that the server
        // grants, none for a refused launch or a dashboard.
        std::size_t grants;
    } cases[] = {
        {Route::LaneSwitchLaunch, &GameApiService::submitGameLaunchLaneSwitch, std::nullopt, 1},
        {Route::SlotMachineLaunch, &GameApiService::submitGameLaunchSlotMachine, std::nullopt, 1},
        {Route::SlotMachineLaunch, &GameApiService::submitGameLaunchSlotMachine,
         standin::Reply::failure("No credits"), 0},
        {Route::LaneSwitchDashboard, &GameApiService::getGameDashboardLaneSwitch, std::nullopt, 0},
    };
    int raised = 0;
    for (const QLatin1String type :
         {ApiEvent::REQUEST_SUCCESS, ApiEvent::REQUEST_FAIL, ApiEvent::REQUEST_TIMEOUT})
        app().getEventController().addEventListener(type, owner, [&] { ++raised; });

    for (const auto& [endpoint, operation, reply, grants] : cases) {
        SCOPED_TRACE(int(endpoint));
        raised = 0;
        outcomes.clear();
        std::vector<ApiEvent> successes;
        // The slot machine launch appears twice, so without this arrives() would be satisfied by
        // the earlier case's request.
        server.clearRequests();
        server.inject(endpoint, {.reply = reply, .held = true});
        {
            GameApiService client;
            client.onOutcome(owner, [this](const ApiEvent& outcome) { outcomes.push_back(outcome); });
            // The two subscriptions part ways here: onOutcome() hears the time-out alone, while a
            // late grant reaches onSuccess() with its game play id.
            client.onSuccess(owner, [&](const ApiEvent& outcome) { successes.push_back(outcome); });
            (client.*operation)(token, USER_ID, 2);
        }
        ASSERT_TRUE(arrives(endpoint));
        clock.advance(10);
        ASSERT_THAT(outcomes, SizeIs(1));
        EXPECT_EQ(outcomes[0].type, ApiEvent::REQUEST_TIMEOUT);

        server.release(endpoint);
        if (grants > 0) {
            ASSERT_TRUE(waitUntil([&] { return !successes.empty(); }));
            EXPECT_NE(successes[0].response().value("gamePlayID").toInt(), 0);
        } else {
            // There is no event to wait for here, so the test allows 200 ms in which a wrong
            // success could turn up.
            waitFor(std::chrono::milliseconds(200));
        }
        EXPECT_THAT(successes, SizeIs(grants));
        EXPECT_THAT(outcomes, SizeIs(1));
        EXPECT_EQ(raised, 1);
    }
}

TEST_F(Requests, APurgedRequestStillGetsItsReplyAndWithoutOneIsReleased)
{
    startNews();
    // The purge takes the pending time-out away, so the reply is what ends this request.
    clock.purge();
    EXPECT_TRUE(waitUntil([&] { return !outcomes.empty(); }));

    change(&Settings::BASE_URL, nobodyListens);
    // The use count shows whether the handler still exists: 2 while the request holds its copy, 1
    // once it is released. The value counts calls and has to stay 0.
    const auto witness = std::make_shared<int>(0);
    {
        ApiService client;
        client.onOutcome(owner, [witness](const ApiEvent&) { ++*witness; });
        client.getNews(token, USER_ID, 1, 3);
    }
    clock.purge();
    clock.advance(60);
    EXPECT_EQ(witness.use_count(), 2);
    EXPECT_TRUE(waitUntil([&] { return witness.use_count() == 1; }));
    EXPECT_EQ(*witness, 0);
}

TEST_F(Requests, AnOutcomeReachesOnlyTheSubscribersOfItsOwnRequest)
{
    int raised = 0;
    // raised reaches 2 through the push id and the probe, which succeed while the held result is
    // still open. App-wide listeners hear them, but they must not land in outcomes.
    for (const QLatin1String type : {ApiEvent::REQUEST_SUCCESS, ApiEvent::INTERNET_CONNECTION_SUCCESS})
        app().getEventController().addEventListener(type, owner, [&] { ++raised; });

    server.inject(Route::LaneSwitchResult, {.reply = standin::Reply::failure("Try later"), .held = true});
    start(&GameApiService::submitGameResultLaneSwitch, token, USER_ID, 7, true, 8, 9);
    ApiService().submitPushNotificationID(token, USER_ID, "player", "device");
    ApiService().checkConnection();
    ASSERT_TRUE(waitUntil([&] { return raised == 2; }));
    EXPECT_THAT(outcomes, IsEmpty());

    ASSERT_TRUE(arrives(Route::LaneSwitchResult));
    server.release(Route::LaneSwitchResult);
    ASSERT_TRUE(waitUntil([&] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes[0].errorText(), "Try later");
}

TEST_F(Requests, NothingIsHeardAfterTheOwnerOrTheRunHasEnded)
{
    startNews();
    owner.end();
    // Four log entries mean that the request has run to its end, so the empty list is not just an
    // early look.
    ASSERT_TRUE(waitUntil([&] { return log().size() == 4; }));
    EXPECT_THAT(outcomes, IsEmpty());

    startNews();
    restart();
    clock.advance(10);
    waitFor(std::chrono::milliseconds(50));
    EXPECT_THAT(outcomes, IsEmpty());
    // Four entries from the first request and only the post entry of the second: after restart()
    // neither its reply nor its time-out is logged.
    EXPECT_THAT(log(), SizeIs(5));
}

TEST_F(Requests, TheProbeReportsWhetherThePingPageAnswers)
{
    EXPECT_EQ(call(&ApiService::checkConnection).type, ApiEvent::INTERNET_CONNECTION_SUCCESS);
    change(&Settings::BASE_URL, nobodyListens);
    EXPECT_EQ(call(&ApiService::checkConnection).type, ApiEvent::INTERNET_CONNECTION_FAIL);
    EXPECT_THAT(log(), ElementsAre("cmd:statusChanged|page:api/ping.html[pingStatus:success,]",
                                   "cmd:statusChanged|page:api/ping.html[pingStatus:false,]"));
}

TEST_F(Requests, ThePasswordResetReadsItsAnswerFromTheFinalAddress)
{
    // The message is read from the address reached after redirects: "Account/login?message=2"
    // gives "2".
    const auto reset = [&](const QString& email) {
        const ApiEvent outcome = call(&ApiService::requestForgottenPassword, email);
        EXPECT_EQ(outcome.type, ApiEvent::REQUEST_SUCCESS);
        return outcome.data["message"].toString();
    };
    EXPECT_EQ(reset("zoë+1&x=#@b.c"), "2");
    // Characters with a meaning in a query are percent-encoded, so that they stay part of the
    // email: + is %2B, & is %26, and ë is its two UTF-8 bytes, %C3%AB.
    EXPECT_EQ(server.requests().at(0).query, "email=zo%C3%AB%2B1%26x%3D%23%40b.c");
    EXPECT_EQ(server.requests().at(0).body, "{}");
    EXPECT_THAT(
        log(),
        ElementsAre(
            "cmd:postQueryStringRequest|page:Account/forgot?email=zo%C3%AB%2B1%26x%3D%23%40b.c[]",
            "cmd:httpResponseStatusEventHandler|page:Account/login?message=2[httpStatus:200,]",
            "cmd:requestQueryStringRequestCompleteHandler|page:Account/login?message=2[status:complete,]",
            "cmd:validateQueryStringRequestResponse|page:Account/login?message=2[]"));
    EXPECT_EQ(reset(ACCOUNT.email), "3");

    const QString page = server.root() + "Account/login";
    // With two message marks the last one counts, even behind the #, so this gives "3" and not
    // "1".
    server.inject(Route::PasswordReset,
                  {.reply = standin::Reply::redirect(page + "?message=1#back?message=3")});
    EXPECT_EQ(reset("a"), "3");
    // Without a message the whole address is the answer.
    server.inject(Route::PasswordReset, {.reply = standin::Reply::redirect(page)});
    EXPECT_EQ(reset("a"), page);
}

class CannedReplies : public Requests
{
protected:
    // Runs after the test body and before the base class is torn down, while the server can still
    // be asked, so a test of this class need not check for traffic or log entries itself.
    ~CannedReplies() override
    {
        EXPECT_THAT(server.requests(), IsEmpty());
        EXPECT_THAT(log(), IsEmpty());
    }

    /// The outcome that came during the call.
    ApiEvent answer(auto operation, const auto&... arguments)
    {
        start(operation, arguments...);
        // Unlike call(), this does not wait for the network first; canned replies are there
        // without it.
        clock.advance(60);
        EXPECT_THAT(outcomes, ElementsAre(testing::Field(
                                  &ApiEvent::type, testing::AnyOf(ApiEvent::REQUEST_SUCCESS,
                                                                  ApiEvent::INTERNET_CONNECTION_SUCCESS))));
        return outcomes.at(0);
    }
};

TEST_F(CannedReplies, StandInForTheAppService)
{
    // BASE_URL still points at the test server, so a request that slipped out would be recorded
    // there and fail the destructor's check. The switch covers the app service alone, as the next
    // line shows.
    Config::setSettings({.BASE_URL = server.root(), .TEST_API_SERVICE = true});
    EXPECT_FALSE(GameApiService().isTestData());
    EXPECT_EQ(answer(&ApiService::checkConnection).type, ApiEvent::INTERNET_CONNECTION_SUCCESS);
    EXPECT_TRUE(answer(&ApiService::requestForgottenPassword, "a@b.c").data.isEmpty());
    EXPECT_EQ(answer(&ApiService::checkBuildNumber, "ios", 27, false).response()["newVersionAvailable"],
              false);

    // Canned replies do not depend on the credentials; an empty email and password still sign in.
    const UserVO user = DataParser::parseUser(answer(&ApiService::login, "", "").data);
    EXPECT_THAT(user.brandID, ElementsAre(1, 2, 3, 4, 6));
    EXPECT_EQ(user.token.size(), 36);

    const CourseVO course =
        DataParser::parseCourse(answer(&ApiService::getEnrolledCourse, token, 3, 1, 1).response());
    EXPECT_THAT(course.modules.at(1).questions, SizeIs(10));
    EXPECT_THAT(
        DataParser::parseMessages(answer(&ApiService::getNotificationsAndMessages, token, 3, 1).response()),
        SizeIs(3));

    const QJsonValue news = answer(&ApiService::getNews, token, 3, 1, 3).response()["news"];
    EXPECT_EQ(news["stories"].toArray().size(), 19);
    EXPECT_EQ(news["filter_month"][11], jsonValue("{'id': 'dec', 'label': 'December', 'count': 2}"));
}

TEST_F(CannedReplies, StandInForTheGameServices)
{
    Config::setSettings({.BASE_URL = server.root(), .TEST_GAME_API_SERVICE = true});
    EXPECT_FALSE(ApiService().isTestData());

    const auto dashboard = GameDataParser::parseGameDataLaneSwitch(
        answer(&GameApiService::getGameDashboardLaneSwitch, token, 3, 1).data);
    EXPECT_EQ(dashboard.hubCreditsRemaining, 1);
    EXPECT_THAT(dashboard.questions.value(), SizeIs(5));

    const ApiEvent launch = answer(&GameApiService::submitGameLaunchSlotMachine, token, 3, 1);
    EXPECT_EQ(launch.response()["gamePlayID"], 5);
    std::vector<int> prizes;
    // play is kept in the loop's own scope because spins.value() refers into it; the spins of a
    // temporary would be gone before the first pass.
    for (const auto play = GameDataParser::parseGameDataSlotMachineSpin(launch.data);
         const SpinVO& spin : play.spins.value())
        prizes.push_back(spin.prize);
    EXPECT_THAT(prizes, ElementsAre(1, 2, 3, 4, 5));
}

} // namespace
} // namespace velmora
