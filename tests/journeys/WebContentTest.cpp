#include "platform/kit/Drawers.h"
#include "platform/web/WebView.h"
#include "support/WebPageTest.h"

#include <QLoggingCategory>

namespace velmora {
namespace {

using standin::Endpoint;
using standin::accounts::salesExecutive;

constexpr auto NO_CONNECTION =
    "Cannot Connect to Server/Network / Please check your internet connection and try again / OK";

// `greeted` turns true only if the function is called from outside; a top-level `let` stays
// readable for the scripts that evaluate() runs later.
constexpr auto GREETING_PAGE = R"(<script>
    let greeted = false;
    function nativeWebViewLoadingComplete() { greeted = true; }
</script>)";

class WebContent : public WebPageTest
{
protected:
    /// What a script comes to inside the page.
    QString evaluate(const QString& script)
    {
        // The value travels back as a message of the page, so the listener is connected before the
        // script runs, and it ends with `listening`, as it writes to a local. An empty text counts
        // as no answer yet and would run into the wait's limit.
        Lifetime listening;
        QString answer;
        webView()->messagePosted.connect(listening, [&](const QString& text) { answer = text; });
        webView()->runScript("velmora.postMessage(" + script + ")");
        EXPECT_TRUE(waitUntil([&] { return !answer.isEmpty(); }));
        return answer;
    }

    /// Has the page follow a link, and waits for `outcome`.
    template <typename... Values>
    bool follow(const QString& address, Signal<Values...>& outcome)
    {
        Lifetime listening;
        bool ended = false;
        outcome.connect(listening, [&](Values...) { ended = true; });
        // The address stands in single quotes and must not contain one; a relative one such as
        // "next" is resolved against the current page.
        webView()->runScript("location = '" + address + "'");
        return waitUntil([&] { return ended; });
    }
};

TEST_F(WebContent, OnAPhoneEveryPageIsToldThatItHasLoaded)
{
    startSignedIn();
    servePage(GREETING_PAGE);
    ASSERT_TRUE(open(Screen::FAQS));
    EXPECT_EQ(evaluate("greeted"), "true");

    servePage(GREETING_PAGE);
    ASSERT_TRUE(follow("next", webView()->completed));
    EXPECT_EQ(evaluate("greeted"), "true");
}

TEST_F(WebContent, OnTheDesktopAPageIsNeitherToldNorHeard)
{
    startSignedIn(salesExecutive, {.kind = RuntimeKind::Desktop});
    servePage(GREETING_PAGE);
    ASSERT_TRUE(open(Screen::FAQS));
    // evaluate() listens to the view itself, so it gets its answer although the app does not act
    // on the page's messages.
    EXPECT_EQ(evaluate("greeted"), "false");

    post("launch_external,https://example.test/");
    post("call_function,homeBtnTriggered");
    EXPECT_TRUE(launcher.urls.empty());
    EXPECT_EQ(screen(), Screen::FAQS);
}

TEST_F(WebContent, APageOpensOnlyWebMailAndTelephoneAddresses)
{
    startSignedIn();
    ASSERT_TRUE(open(Screen::FAQS));
    // The message is split at commas and only the part right after the command is used: `?a=1,2`
    // is opened as `?a=1`.
    for (const QString address :
         {"https://example.test/?a=1,2", "http://example.test/", "mailto:a@example.test", "tel:0123", "",
          "file:///etc/passwd", "/etc/passwd", "javascript:1", "smb://host/"})
        post("launch_external," + address);
    post("Launch_External,https://example.test/");
    post("CALL_FUNCTION,homeBtnTriggered");

    EXPECT_THAT(launcher.urls,
                testing::ElementsAre(QUrl("https://example.test/?a=1"), QUrl("http://example.test/"),
                                     QUrl("mailto:a@example.test"), QUrl("tel:0123")));
    EXPECT_EQ(screen(), Screen::FAQS);
}

TEST_F(WebContent, ThePageStaysHiddenUntilTheDrawerHasClosed)
{
    startSignedIn();
    ASSERT_TRUE(open(Screen::REWARD));
    tapObject("drawerButton");
    EXPECT_FALSE(showsPage());
    advance(2);
    screenshot("page-under-drawer");
    EXPECT_TRUE(shows("Loading..."));

    servePage("Loaded behind the drawer");
    ASSERT_TRUE(follow("next", webView()->completed));
    EXPECT_FALSE(showsPage());

    tapObject("closeMenu");
    advance(0.52);
    EXPECT_TRUE(showsPage());
    EXPECT_FALSE(shows("Loading..."));

    chooseInDrawer("REWARDS");
    advance(0.5);
    EXPECT_TRUE(showsPage());
    // Opening the screen and following "next" make two; choosing the screen that is already shown
    // loads nothing more.
    EXPECT_EQ(server.requests(Endpoint::Page).size(), 2U);

    // A page that leads on from behind the drawer does not bring the next page over it.
    tapObject("drawerButton");
    advance(0.6);
    post("call_function,statementMenuBtnTriggered");
    ASSERT_EQ(screen(), Screen::STATEMENT);
    ASSERT_TRUE(receives(Endpoint::Page, 3));
    // With the spinner gone the new page has loaded, so only the drawer still keeps it hidden.
    ASSERT_TRUE(waitUntil([&] { return dialog().isEmpty(); }));
    advance(1);
    EXPECT_FALSE(showsPage());
    tapObject("closeMenu");
    advance(0.52);
    EXPECT_TRUE(showsPage());
}

TEST_F(WebContent, LeavingDuringAProbeALoadOrAPollLeavesNothingBehind)
{
    const auto expectNothingLeft = [&] {
        // Real time lets a released reply arrive, and 31 simulated seconds go past the 30 s limit
        // on loading, so a timer left running would raise its alert here.
        waitFor(std::chrono::milliseconds(200));
        advance(31);
        EXPECT_EQ(screen(), Screen::CONTACT);
        EXPECT_EQ(dialog(), "");
        EXPECT_EQ(webView(), nullptr);
    };
    startSignedIn();
    for (const Endpoint endpoint : {Endpoint::Ping, Endpoint::Page}) {
        server.clearRequests();
        server.hold(endpoint);
        show(Screen::NPS);
        ASSERT_TRUE(receives(endpoint));
        EXPECT_EQ(dialog(), endpoint == Endpoint::Page ? "spinner" : "");
        show(Screen::CONTACT);
        // Released only after leaving, so that the reply finds its screen gone.
        server.release(endpoint);
        expectNothingLeft();
    }

    ASSERT_TRUE(open(Screen::NPS));
    tapObject("drawerButton");
    advance(0.6);
    show(Screen::CONTACT);
    // The drawer closes only after the screen that waited for it has been left.
    tapObject("closeMenu");
    expectNothingLeft();
}

TEST_F(WebContent, EveryVisitReleasesWhatItBuilt)
{
    const std::function<qsizetype(const QQuickItem&)> itemsUnder = [&](const QQuickItem& item) {
        // An item that is both an object child and a visual child counts twice, which does not
        // matter as only totals are compared.
        qsizetype count = 1 + item.findChildren<QObject*>(Qt::FindDirectChildrenOnly).size();
        for (const QQuickItem* child : item.childItems())
            count += itemsUnder(*child);
        return count;
    };
    // A page that was left goes by itself once its renderer has halted, which on a busy machine can be after
    // the count: only what stays counts.
    const auto objectsOnStage = [&] {
        EXPECT_TRUE(pagesHaveClosed());
        // Objects given to deleteLater() go only when this event is delivered; until then they
        // would still be counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return itemsUnder(*stage().contentItem());
    };
    const auto visitAll = [&] {
        for (const QString id : {Screen::PROFILE, Screen::CONTACT}) {
            show(id);
            advance(1);
        }
        for (const QString id : {Screen::HOW_IT_WORKS, Screen::NEWS_ARTICLE, Screen::NPS})
            ASSERT_TRUE(open(id));
        tapObject("drawerButton");
        advance(0.6);
        tapObject("closeMenu");
        advance(0.6);
        show(Screen::HOME);
        advance(1);
    };
    startSignedIn();
    app().setSelectedHowItWorks(HowItWorksVO{Screen::LEARNING});
    app().setSelectedNews(NewsVO{.id = 212, .briefTitle = "A story"});
    visitAll();
    // The first round may build things that are meant to stay. After it, one item kept per round
    // would raise the count by three.
    const qsizetype afterOneRound = objectsOnStage();
    for (int round = 0; round < 3; ++round)
        visitAll();
    EXPECT_EQ(objectsOnStage(), afterOneRound);
}

TEST_F(WebContent, AnUnreachableServerSignsOut)
{
    server.replyWith(Endpoint::Ping, 503, "", standin::Times::Always);
    for (const QString id : {Screen::STATEMENT, Screen::HOW_IT_WORKS, Screen::NEWS_ARTICLE}) {
        startSignedIn();
        show(id);
        ASSERT_EQ(awaitAlert(), NO_CONNECTION);
        tap("OK");
        EXPECT_EQ(screen(), Screen::LOGIN);
        EXPECT_EQ(app().getUser()->token, "");
    }
    // The probe comes before the page and fails, so no page was asked for.
    EXPECT_TRUE(server.requests(Endpoint::Page).empty());
}

TEST_F(WebContent, APageThatFailsOrNeverComesLeadsBackWithoutSigningOut)
{
    startSignedIn();
    server.hold(Endpoint::Page);
    show(Screen::NEWS_ARTICLE);
    ASSERT_TRUE(receives(Endpoint::Page));
    // 29.9 s and then 0.2 s more put the 30 s limit between the two checks.
    advance(29.9);
    EXPECT_EQ(dialog(), "spinner");
    screenshot("page-loading");
    advance(0.2);
    ASSERT_EQ(awaitAlert(), NO_CONNECTION);
    tap("OK");
    EXPECT_EQ(screen(), Screen::NEWS);

    server.replyWith(Endpoint::Page, 500, "Sorry");
    show(Screen::NPS);
    ASSERT_EQ(awaitAlert(), NO_CONNECTION);
    EXPECT_FALSE(showsPage());
    tap("OK");
    EXPECT_EQ(screen(), Screen::HOME);
    EXPECT_NE(app().getUser()->token, "");
}

TEST_F(WebContent, AFailedOrCancelledLinkInsideAPageLeavesTheScreenUsable)
{
    startSignedIn();
    ASSERT_TRUE(open(Screen::FAQS));
    ASSERT_TRUE(follow("http://127.0.0.1:1/", webView()->failed));
    // Goes past the loading limit, so a timer started by the link would show itself as an alert.
    advance(31);
    EXPECT_EQ(dialog(), "");
    EXPECT_TRUE(showsPage());

    // A reply without content leaves the page where it was: the engine cancels the navigation.
    server.replyWith(Endpoint::Page, 204, "");
    webView()->runScript("location = 'next'");
    // The first request was the opening of the screen; the failed link went to another port and is
    // not counted.
    ASSERT_TRUE(receives(Endpoint::Page, 2));
    waitFor(std::chrono::milliseconds(200));
    advance(31);
    EXPECT_EQ(dialog(), "");
    EXPECT_TRUE(showsPage());

    tap("T&Cs");
    EXPECT_EQ(screen(), Screen::TERMS_CONDITIONS);
    EXPECT_TRUE(comesToShowPage());
}

TEST_F(WebContent, NeitherTheTokenNorAKeyReachesTheDiskOrTheTrace)
{
    // The signs after `hush4711` can change when escaped in an address, so the search below uses
    // only the part that stays the same.
    server.setToken(salesExecutive, "hush4711+/&");
    QLoggingCategory::setFilterRules("velmora*.debug=true");
    testing::internal::CaptureStderr();

    startSignedIn();
    // Tries four ways out for the address: page storage, a cookie that max-age makes outlast the
    // session, the console and an uncaught error.
    servePage(R"(<script>
        localStorage.address = location.href;
        document.cookie = "address=" + location.href + "; max-age=3600";
        console.error(location.href);
        throw new Error(location.href);
    </script>)");
    // Not an ASSERT: returning here would leave standard error captured and the logging rules
    // changed.
    EXPECT_TRUE(open(Screen::PERFORM));
    server.inject(Endpoint::Page, {.delivery = standin::Delivery::HangUp}, standin::Times::Always);
    show(Screen::STATEMENT);
    EXPECT_EQ(awaitAlert(), NO_CONNECTION);
    show(Screen::CONTACT);

    const QString traced = QString::fromStdString(testing::internal::GetCapturedStderr());
    QLoggingCategory::setFilterRules({});
    // Shows that the trace did record the page; finding no secret in an empty one would prove
    // nothing.
    EXPECT_TRUE(traced.contains("/pages/perform_link")) << traced.toStdString();
    for (const QString secret : {"hush4711", "demo-key-"}) {
        EXPECT_FALSE(traced.contains(secret)) << traced.toStdString();
        EXPECT_EQ(sandbox.filesContaining(secret), QStringList());
    }
}

} // namespace
} // namespace velmora
