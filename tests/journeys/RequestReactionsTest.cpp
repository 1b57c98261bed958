/*
 * Checks how screens react when their request fails, gets no reply or is answered after the user
 * has left. The tests arm a fault on the fake server, show a screen that sends its request on
 * entry, and read the alert, the screen it leads to, the token and the mails sent. Time-outs come
 * from moving the test clock, and only after the request has arrived at the server. A small screen
 * of its own covers repeated taps.
 */
#include "screens/BaseScreen.h"
#include "services/ApiService.h"
#include "support/AppTest.h"
#include "ui/Design.h"

namespace velmora {
namespace {

using standin::Endpoint;
using standin::accounts::salesExecutive;

/// The reactions that every screen inherits, tried on some that state their own ways out.
class RequestReactions : public AppTest
{
protected:
    // Each screen is paired with the endpoint that it calls as soon as it is shown, because the
    // tests do nothing but show it and wait for that request.
    static constexpr std::pair<QLatin1String, Endpoint> SCREENS[] = {
        {Screen::NEWS, Endpoint::GetNews},
        {Screen::CAMPAIGN_SELECTION, Endpoint::GetCampaignCenterList},
        {Screen::LEARNING, Endpoint::GetEnrolledCourse},
        {Screen::MODULE_SUBMIT, Endpoint::SubmitLearningModuleResult},
    };

    /// Longer than any request may take.
    static constexpr double AGES = 600;

    void startWithAnswers(RuntimeKind kind)
    {
        startSignedIn(salesExecutive, {.kind = kind});
        // The module and its answer give the submitting screen something to send. The other
        // screens start with the same state.
        app().setCurrentModuleID(11);
        app().setUserModuleQuestionAnswers({{.id = 1}});
        // Comes after the sign-in, whose own requests would otherwise add to the counts that the
        // tests compare. Faults and mails of an earlier round go too.
        server.clearFaults();
        server.clearRequests();
        launcher.mails.clear();
    }
};

TEST_F(RequestReactions, AFailureIsExplainedAndLeadsHomeOrSignsOut)
{
    const struct {
        QString error; ///< Empty for a request that gets no reply.
        QString alert;
        QString button;
        QString leadsTo;
    } cases[] = {
        {"token_mismatch",
         "Request Failed / Your session on this device has expired, please log in again / OK", "OK",
         Screen::LOGIN},
        {"Closed today", "Request Failed / Closed today / OK / Report", "OK", Screen::HOME},
        {"Closed today", "Request Failed / Closed today / OK / Report", "Report", Screen::HOME},
        {"", "Request Timed Out / Please check your internet connection and try again / OK", "OK",
         Screen::LOGIN},
    };
    for (const auto& [id, endpoint] : SCREENS) {
        for (const auto& failure : cases) {
            SCOPED_TRACE(QString(id + ": " + failure.alert + ": " + failure.button).toStdString());
            startWithAnswers(RuntimeKind::Android);
            if (failure.error.isEmpty())
                server.drop(endpoint);
            else
                server.failWith(endpoint, failure.error);

            show(id);
            // The spinner is open while the request is under way, and the alert takes its place.
            EXPECT_EQ(dialog(), "spinner");
            ASSERT_TRUE(receives(endpoint));
            if (failure.error.isEmpty())
                clock.advance(AGES);
            EXPECT_EQ(awaitAlert(), failure.alert);
            // The back key must neither close the alert nor leave the screen, so that one of its
            // buttons has to be chosen.
            fingers().pressKey(Qt::Key_Escape);
            EXPECT_EQ(screen(), id);

            tap(failure.button);
            EXPECT_EQ(screen(), failure.leadsTo);
            // The token is cleared exactly in the cases that end at the login, and kept in those
            // that lead home.
            EXPECT_EQ(app().getUser().value().token.isEmpty(), failure.leadsTo == Screen::LOGIN);
            if (failure.button == "Report")
                EXPECT_TRUE(waitUntil([&] { return launcher.mails.size() == 1; }));
            else
                EXPECT_TRUE(launcher.mails.empty());
            // A single request shows that nothing was tried again behind the alert.
            EXPECT_EQ(server.requests(endpoint).size(), 1);
            EXPECT_FALSE(app().getEnrolledCourse());
        }
    }
}

TEST_F(RequestReactions, AScreenThatWasLeftHearsNeitherTheReplyNorTheTimeOut)
{
    for (const auto& [id, endpoint] : SCREENS) {
        SCOPED_TRACE(id.data());
        startWithAnswers(RuntimeKind::Ios);
        // The failure is ready but held back, so the screen can be left while its request is still
        // open.
        server.inject(endpoint, {.reply = standin::Reply::failure("Too late"), .held = true});
        show(id);
        ASSERT_TRUE(receives(endpoint));
        show(Screen::CONTACT);
        server.release(endpoint);
        // The reply travels in real time and the time-out runs on the test clock, so both have to
        // pass before the silence means anything.
        waitFor(std::chrono::milliseconds(200));
        clock.advance(AGES);
        EXPECT_EQ(dialog(), "");

        // The counterpart: the same screen does report a failure while it is shown, so the silence
        // above came from leaving it.
        server.failWith(endpoint, "In time");
        show(id);
        EXPECT_EQ(awaitAlert(), "Request Failed / In time / OK / Report");
    }
}

/// Sends a request whenever it is tapped.
class ImpatientScreen : public BaseScreen
{
public:
    int replies = 0;

private:
    void build() override
    {
        // The hotspot fills the whole screen, so a tap at any point of it sends the request.
        onTap(view().add<Hotspot>(width(), height()), {}, [this] {
            request<ApiService>(
                [](ApiService& service) { service.checkAccessToken(user().token, user().id); },
                [this](const ApiEvent&) { ++replies; });
        });
    }
};

TEST_F(RequestReactions, ASecondTapSendsNothingWhileARequestIsInFlightOnTheDesktop)
{
    startWithAnswers(RuntimeKind::Desktop);
    // The screen is put on the stage directly, without navigation, so the test itself calls init
    // and, at the end, garbageCollect.
    auto& impatient = stage().content().add<ImpatientScreen>();
    impatient.init();
    server.hold(Endpoint::CheckAccessToken);
    fingers().tap({100, 100});
    ASSERT_TRUE(receives(Endpoint::CheckAccessToken));
    // No spinner covers the screen here, so the second tap is not stopped by a dialog and the
    // screen has to ignore it.
    EXPECT_EQ(dialog(), "");
    fingers().tap({100, 100});
    server.release(Endpoint::CheckAccessToken);
    ASSERT_TRUE(waitUntil([&] { return impatient.replies > 0; }));
    waitFor(std::chrono::milliseconds(200));
    EXPECT_EQ(server.requests(Endpoint::CheckAccessToken).size(), 1);

    // Once the reply is in, a tap sends again, which shows that the block ends with the request.
    fingers().tap({100, 100});
    EXPECT_TRUE(waitUntil([&] { return impatient.replies == 2; }));
    impatient.garbageCollect();
}

} // namespace
} // namespace velmora
