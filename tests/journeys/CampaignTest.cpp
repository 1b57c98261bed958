/*
 * Walks from the campaign list to a campaign's web page and back, against a test server that can
 * fail or hold the page. The fixture enters the list and waits for its cards, or opens a page that
 * is bound to fail. Touches are checked by the card's colour and the screen they lead to, pages by
 * the request the server received and by what their messages make the launcher open. One test
 * reads the log instead.
 */
#include "constants/Config.h"
#include "platform/kit/Drawers.h"
#include "platform/web/WebView.h"
#include "support/WebPageTest.h"

namespace velmora {
namespace {

using standin::Endpoint;
using standin::accounts::salesExecutive;

constexpr auto ELECTRIC = "Switch to Electric";
constexpr auto SERVICE = "Service Plan Sprint";
constexpr auto CLOSED = "Open Road Days";

class CampaignJourney : public WebPageTest
{
protected:
    void enterList()
    {
        show(Screen::CAMPAIGN_SELECTION);
        ASSERT_TRUE(comesToShow(CLOSED));
    }

    /// Opens the campaign page with a server error for its page, and waits for the view to report it.
    void openFailingPage()
    {
        // Set before the screen is shown, as showing it is what requests the page.
        server.inject(Endpoint::Page, {.reply = standin::Reply::html("Broken", 500)});
        show(Screen::CAMPAIGN);
        Lifetime listening;
        bool failed = false;
        webView()->failed.connect(listening, [&](int) { failed = true; });
        ASSERT_TRUE(waitUntil([&] { return failed; }));
    }

    /// A blank spot on a card, above its name.
    [[nodiscard]] QPointF spotOn(const QString& name)
    {
        return findText(stage().content(), name).value().topLeft() + QPointF(100, 10);
    }
};

TEST_F(CampaignJourney, OnlyAnActiveCardAnswersATouchAndOnlyOneThatStaysPut)
{
    startSignedIn();
    enterList();
    stage().loseContext();
    screenshot("campaigns");
    const QPointF closed = spotOn(CLOSED);
    EXPECT_NEAR(qRed(pixel(closed)), 0x80, 2);
    fingers().tap(closed);

    const QPointF active = spotOn(ELECTRIC);
    EXPECT_EQ(pixel(active), Config::DEFAULT_WHITE);
    fingers().press(active);
    // A pressed card is tinted half way to the blue, so its red is the mean of 0xFF and the blue's
    // own red, within 2 for rounding.
    EXPECT_NEAR(qRed(pixel(active)), (0xFF + qRed(Config::QEL_BLUE)) / 2, 2);
    // Moving 26 sideways gives the touch up: the tint goes at once, and the release opens nothing.
    fingers().move(active + QPointF(26, 0));
    EXPECT_EQ(pixel(active), Config::DEFAULT_WHITE);
    fingers().release(active + QPointF(26, 0));
    tap("CAMPAIGNS");
    EXPECT_EQ(screen(), Screen::CAMPAIGN_SELECTION);

    // The press alone leads home; no release follows.
    fingers().press(findText(stage().content(), "HOME").value().center());
    EXPECT_EQ(screen(), Screen::HOME);
}

TEST_F(CampaignJourney, EachCardOpensItsOwnPageAndTheArrowOrTheKeyLeadsBack)
{
    startSignedIn(salesExecutive, {.kind = RuntimeKind::Android}, 3);
    // Holds characters that a query must escape: a+b/c has to arrive as a%2Bb%2Fc. The user gets
    // the same token below.
    server.setToken(salesExecutive, "a+b/c");
    UserVO user = app().getUser().value();
    user.token = "a+b/c";
    app().setUser(user);
    enterList();

    tap(ELECTRIC);
    EXPECT_TRUE(shows("loading..."));
    ASSERT_TRUE(comesToShowPage());
    EXPECT_FALSE(shows("loading..."));
    screenshot("campaign-page");
    EXPECT_EQ(server.requests(Endpoint::Page).at(0).query,
              "key=" + app().getAppConfig()->campaignAPIKey
                  + "&token=a%2Bb%2Fc&userId=101&brandId=3&campaignCentreId=7");

    const QPointF arrow = areaOf("backButton").center();
    // The arrow acts on the press, so the view is gone before the finger lifts, and the release
    // lands on the list.
    fingers().press(arrow);
    EXPECT_EQ(screen(), Screen::CAMPAIGN_SELECTION);
    EXPECT_FALSE(webView());
    fingers().release(arrow);

    ASSERT_TRUE(comesToShow(SERVICE));
    // Cleared so that at(0) below is the request of the second card.
    server.clearRequests();
    // Held back, so that the key is pressed while the page is still loading.
    server.hold(Endpoint::Page);
    tap(SERVICE);
    ASSERT_TRUE(receives(Endpoint::Page));
    EXPECT_EQ(server.requests(Endpoint::Page).at(0).queryValue("campaignCentreId"), "6");
    fingers().pressKey(Qt::Key_Escape);
    ASSERT_TRUE(comesToShow(SERVICE));

    tapObject("drawerButton");
    advance(0.5);
    fingers().pressKey(Qt::Key_Escape);
    advance(0.5);
    EXPECT_EQ(screen(), Screen::HOME);
    EXPECT_FALSE(app().getDrawerRef()->isRightDrawerOpen());
}

TEST_F(CampaignJourney, APageOnAPhoneOpensWholeAddressesOfSafeKindsOnly)
{
    for (const RuntimeKind kind : {RuntimeKind::Desktop, RuntimeKind::Ios}) {
        startSignedIn(salesExecutive, {.kind = kind});
        app().setSelectedCampaignCenterID(7);
        ASSERT_TRUE(open(Screen::CAMPAIGN));
        // The first address has a comma and must stay whole, while the last two messages, also
        // with commas, must open nothing.
        for (const QString message : {"https://example.test/?a=1,2", "tel:0123", "file:///etc/passwd",
                                      "launch_external,https://example.test/", "call_function,logout"})
            post(message);
        EXPECT_EQ(screen(), Screen::CAMPAIGN);
    }
    EXPECT_THAT(launcher.urls, testing::ElementsAre(QUrl("https://example.test/?a=1,2"), QUrl("tel:0123")));
}

TEST_F(CampaignJourney, APageThatFailsLeavesTheLoadingTextAndTheWayBack)
{
    startSignedIn();
    ASSERT_NO_FATAL_FAILURE(openFailingPage());
    EXPECT_TRUE(shows("loading..."));
    EXPECT_FALSE(showsPage());
    EXPECT_EQ(dialog(), "");

    tapObject("backButton");
    EXPECT_EQ(screen(), Screen::CAMPAIGN_SELECTION);
}

TEST_F(CampaignJourney, APhonePageIsTracedWithoutItsAddress)
{
    // The log is searched only for hush4711, the part that reads the same whether or not the token
    // is escaped.
    server.setToken(salesExecutive, "hush4711+/&");
    QLoggingCategory::setFilterRules("velmora*.debug=true");
    testing::internal::CaptureStderr();

    startSignedIn(salesExecutive, {.kind = RuntimeKind::Ios});
    app().setSelectedCampaignCenterID(7);
    // Puts the page's address into a navigation, a console message and an uncaught error, three
    // ways for it to reach the log.
    servePage(R"(<script>
        history.pushState({}, "", location.href + "#moved");
        console.error(location.href);
        throw new Error(location.href);
    </script>)");
    ASSERT_TRUE(open(Screen::CAMPAIGN));
    webView()->runScript("velmora.postMessage(location.href)");
    ASSERT_TRUE(waitUntil([&] { return !launcher.urls.empty(); }));

    ASSERT_NO_FATAL_FAILURE(openFailingPage());
    show(Screen::CAMPAIGN_SELECTION);

    const QString traced = QString::fromStdString(testing::internal::GetCapturedStderr());
    // The rules hold for the whole process, so later tests would log at debug level too.
    QLoggingCategory::setFilterRules({});
    // Shows that the page's address did hold the campaign's id, so its absence from the log means
    // something.
    EXPECT_TRUE(launcher.urls.at(0).toString().contains("campaignCentreId=7"));
    for (const QString notice : {"location changing", "location change", "error: 500"})
        EXPECT_TRUE(traced.contains(notice)) << traced.toStdString();
    for (const QString secret : {"hush4711", "demo-key-", "campaignCentreId"})
        EXPECT_FALSE(traced.contains(secret)) << traced.toStdString();
}

} // namespace
} // namespace velmora
