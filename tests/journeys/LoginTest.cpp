/*
 * Exercises signing in and resetting a password from the form, with the server, the keyring, the
 * mail launcher and the crash capture under the test's control. Both actions first probe the
 * server with a Ping and send their own request once that has succeeded, so a failed probe ends
 * either one with the same alert. Each start begins a new run of the app, while the fixture's
 * server, settings and recorded mails carry over; tests use this to see what one run leaves to the
 * next.
 */
#include "journeys/SignInJourney.h"
#include "platform/device/linux/LinuxCrashCapture.h"
#include "platform/storage/Files.h"
#include "support/ChildProcess.h"

#include <QProcess>

namespace velmora {
namespace {

using testing::ElementsAre;

constexpr QRgb WHITE = 0xFFFFFF;
// A point that is white while the form is covered and has the button's colour, 0x243783, once the
// form can be seen.
constexpr QPoint ON_LOGIN_BUTTON(60, 440);

/// A keyring that has yet to answer.
struct SlowStorage : FakeProtectedStorage {
    // Keeps the callback instead of calling it, so the app goes on waiting until the test notifies
    // the signal.
    void whenReady(Lifetime& owner, Callback ready) override { answered.connect(owner, std::move(ready)); }

    Signal<> answered;
};

/// The real capture, but for its signal handlers, which would outlast the test.
struct CaptureWithoutHandlers : LinuxCrashCapture {
    void install() override {}
};

using SignInForm = SignInJourney;

TEST_F(SignInForm, AsksForWhatIsMissingAndSendsNoWhiteSpace)
{
    start({.kind = RuntimeKind::Desktop});
    advance(0.6);
    screenshot("login");
    EXPECT_TRUE(shows("v2.10:b27"));

    tap("LOGIN");
    EXPECT_EQ(awaitAlert(), "Missing Field / Please enter your Email / OK");
    tap("OK");
    // A password of nothing but spaces counts as missing, and no request may go out for it.
    signIn(ALEX.email, "   ");
    EXPECT_EQ(awaitAlert(), "Missing Field / Please enter your Password / OK");
    tap("OK");
    tap("TROUBLE\nLOGGING IN?");
    EXPECT_THAT(launcher.urls,
                ElementsAre(QUrl("mailto:" + settings.EMAIL_SUPPORT + "?subject=VELMORA%20Support&body=")));
    EXPECT_TRUE(server.requests().empty());

    // Taps during the probe and during the request start nothing more.
    server.hold(Endpoint::Ping);
    server.hold(Endpoint::Login);
    // The address has spaces around and inside it, and the password has one inside. Reaching BRAND
    // shows that they were removed before sending.
    signIn(" alex @velmora.example ", "demo- drive");
    ASSERT_TRUE(receives(Endpoint::Ping));
    tap("LOGIN");
    server.release(Endpoint::Ping);
    ASSERT_TRUE(receives(Endpoint::Login));
    tap("LOGIN");
    server.release(Endpoint::Login);
    ASSERT_TRUE(reaches(Screen::BRAND));
    EXPECT_EQ(server.requests(Endpoint::Ping).size(), 1);
    EXPECT_EQ(server.requests(Endpoint::Login).size(), 1);
}

TEST_F(SignInForm, StaysAfterAFailureAndOnlyARefusalEmptiesThePassword)
{
    start();
    server.replyWith(Endpoint::Ping, 503, "");
    signIn(ALEX.email, "wrong");
    EXPECT_EQ(awaitAlert(), NO_CONNECTION);
    tap("OK");

    // The form still holds the entries from the failed probe, so tapping LOGIN is enough to send
    // them again. After the time-out the password must still be there; the refusal that follows
    // empties it and keeps the address.
    timeOut(Endpoint::Login, [&] { tap("LOGIN"); });
    EXPECT_EQ(awaitAlert(), TIMED_OUT);
    tap("OK");
    EXPECT_EQ(input(PASSWORD).text(), "wrong");

    tap("LOGIN");
    EXPECT_EQ(awaitAlert(), "Request Failed / The email address or password is incorrect / OK / Report");
    tap("Report");
    EXPECT_TRUE(waitUntil([&] { return launcher.mails.size() == 1; }));
    EXPECT_EQ(input(EMAIL).text(), ALEX.email);
    EXPECT_EQ(input(PASSWORD).text(), "");

    // An error code without a text of its own is shown as it came. The fault covers one login, so
    // the same entries succeed the next time.
    server.failWith(Endpoint::Login, "token_mismatch");
    signIn(ALEX);
    EXPECT_EQ(awaitAlert(), "Request Failed / token_mismatch / OK / Report");
    tap("OK");
    signIn(ALEX);
    EXPECT_TRUE(reaches(Screen::BRAND));
}

TEST_F(SignInForm, CarriesTheViewedIdsOverForTheSameUserOnly)
{
    start();
    // The stored user has another address in both rounds, so the match has to be made by id: the
    // same id keeps the 7, and a different one resets it to -1.
    for (const auto& [storedID, expected] : {std::pair(ALEX.id, 7), std::pair(MORGAN.id, -1)}) {
        app().saveUser({.id = storedID, .email = "earlier@velmora.example", .viewedNotificationFAQID = 7});
        show(Screen::LOGIN);
        signIn(ALEX);
        ASSERT_TRUE(reaches(Screen::BRAND));
        EXPECT_EQ(app().loadUser()->viewedNotificationFAQID, expected);
    }
}

TEST_F(SignInForm, StaysCoveredUntilTheKeyringAndTheServerHaveAnswered)
{
    // Leaves a signed-in user behind, so that the next start has a session to restore and must
    // wait for the keyring.
    startSignedIn();
    SlowStorage keyring;
    start();
    advance(1);
    EXPECT_EQ(pixel(ON_LOGIN_BUTTON), WHITE);

    server.replyWith(Endpoint::Ping, 503, "");
    // The secret has to be in place before the signal, as the waiting callback may read it at
    // once.
    keyring.secret = server.token(ALEX);
    keyring.answered.notify();
    EXPECT_EQ(awaitAlert(), NO_CONNECTION);
    tap("OK");
    // With the probe failed the session cannot be resumed, so the cover goes and an empty form is
    // left.
    advance(0.6);
    EXPECT_EQ(pixel(ON_LOGIN_BUTTON), 0x243783);
    EXPECT_EQ(input(EMAIL).text(), "");
}

TEST_F(SignInForm, SlidesUpForTheKeyboardOnAndroidOnly)
{
    for (const auto& [kind, lift] : {std::pair(RuntimeKind::Android, 240), std::pair(RuntimeKind::Ios, 0)}) {
        start({.kind = kind});
        const double top = areaOf(EMAIL).top();
        // Going from one field to the other must not lift the form twice: on Android it stands 240
        // higher for both, and a tap outside the fields brings it back.
        for (const auto field : {EMAIL, PASSWORD}) {
            tapObject(field);
            advance(0.3);
            EXPECT_EQ(areaOf(EMAIL).top(), top - lift);
        }
        fingers().tap({10, 500});
        advance(0.3);
        EXPECT_EQ(areaOf(EMAIL).top(), top);
    }
}

TEST_F(SignInForm, TheCutOutOverridesTheTestNotch)
{
    // The setting alone gives a notch of 100. A real cut-out of 44 replaces that value and is not
    // added to it.
    settings.TEST_NOTCH = true;
    start();
    EXPECT_EQ(app().getNotchHeight(), 100);
    start({.notch = 44});
    EXPECT_EQ(app().getNotchHeight(), 44);
}

TEST_F(SignInForm, OffersToMailARealCrashOnce)
{
    CaptureWithoutHandlers capture;
    for (const QString answer : {"No", "Yes"}) {
        // QProcess::execute returns -1 when the program crashes, so this also makes sure that
        // there is a real crash to report.
        ASSERT_EQ(QProcess::execute(testProgram("crasher"), {"write"}), -1);
        // On the desktop nothing is offered, and the report has to remain for the start that
        // follows, which does ask.
        start({.kind = RuntimeKind::Desktop});
        EXPECT_EQ(dialog(), "");

        start();
        EXPECT_TRUE(awaitAlert().startsWith("Send report / We have noticed"));
        tap(answer);
        advance(0.6);
        EXPECT_EQ(pixel(ON_LOGIN_BUTTON), 0x243783);
        // The mails are counted over both rounds. "No" comes first, so the count is 0 after it and
        // 1 after "Yes". Either answer settles the matter for the next start.
        EXPECT_TRUE(waitUntil([&] { return launcher.mails.size() == (answer == "Yes" ? 1 : 0); }));
        start();
        EXPECT_EQ(dialog(), "");
    }

    ASSERT_EQ(launcher.mails.size(), 1);
    EXPECT_EQ(launcher.mails[0].recipient, settings.EMAIL_SUPPORT);
    const QByteArray report = Files::read(launcher.mails[0].attachments.at(0).path).value();
    EXPECT_TRUE(report.contains("Name:SIGSEGV") && report.contains("crasher")) << report.toStdString();
}

class PasswordReset : public SignInJourney
{
protected:
    // Starts from the sign-in form, so an earlier attempt must have led back there, which
    // expectWayBack makes sure of.
    void ask(const QString& email)
    {
        tap("SET-UP/\nRESET PASSWORD");
        enter(EMAIL, email);
        tap("RESET PASSWORD");
    }

    void expectWayBack(const QString& alert)
    {
        EXPECT_EQ(awaitAlert(), alert);
        tap("OK");
        ASSERT_EQ(screen(), Screen::LOGIN);
        EXPECT_EQ(input(EMAIL).text(), "");
    }
};

TEST_F(PasswordReset, EveryOutcomeLeadsBackToTheSignInForm)
{
    start();
    ask("alex @velmora.example");
    expectWayBack("Success / An email has been sent with details on resetting your password / OK");

    // Both signs have a meaning in a query: unescaped, the & would end the value and the + could
    // be read as a space. The server has to get the address back unchanged.
    ask("a+b&c@velmora.example");
    expectWayBack("Request Failed / Could not setup/reset a password with the entered email / OK");
    EXPECT_EQ(server.requests(Endpoint::PasswordReset).back().queryValue("email"), "a+b&c@velmora.example");

    // The redirect carries message=3 and a further parameter. It must end in the general failure,
    // which offers a report, unlike the refusal just above, which does not.
    server.inject(Endpoint::PasswordReset,
                  {.reply = standin::Reply::redirect(server.root() + "Account/login?message=3&more=1")});
    ask(ALEX.email);
    expectWayBack("Request Failed / Could not request a password reset, please try again later or contact us "
                  "/ OK / Report");

    timeOut(Endpoint::PasswordReset, [&] { ask(ALEX.email); });
    expectWayBack(TIMED_OUT);

    server.replyWith(Endpoint::Ping, 503, "");
    ask(ALEX.email);
    expectWayBack(NO_CONNECTION);
}

TEST_F(PasswordReset, StaysForAnEmptyAddressAndLeavesByTheLinkOrTheBackKey)
{
    start({.kind = RuntimeKind::Android});
    tap("SET-UP/\nRESET PASSWORD");
    screenshot("reset");
    tap("RESET PASSWORD");
    EXPECT_EQ(awaitAlert(), "Missing Field / Please enter your Email / OK");
    tap("OK");
    // The link can be tapped just because the empty address left the reset form open.
    tap("BACK TO\nLOGIN");
    EXPECT_EQ(screen(), Screen::LOGIN);

    tap("SET-UP/\nRESET PASSWORD");
    fingers().pressKey(Qt::Key_Escape);
    EXPECT_EQ(screen(), Screen::LOGIN);
}

} // namespace
} // namespace velmora
