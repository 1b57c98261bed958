/*
 * Opens the screens that show a web page and checks the address they request, the labels they
 * light, the area left to the page and the calls a page may make on its screen. The address
 * depends on state held by the app (user, brand, selected story, calling screen), so tests set
 * that state before they open a screen. Messages of the form "call_function,name,arguments" are
 * then posted as if by the page, and the screen that follows shows whether the call was carried
 * out or refused.
 */
#include "platform/kit/ScreenNavigator.h"
#include "platform/text/TextField.h"
#include "platform/web/WebView.h"
#include "support/WebPageTest.h"

namespace velmora {
namespace {

using standin::accounts::manager;
using standin::accounts::salesExecutive;

class SectionPages : public WebPageTest
{
protected:
    /// The labels in bold: the lit tab and the lit cell of the tab bar.
    static QStringList litLabels(const QQuickItem& item = *app().getScreenNavigator()->activeScreen())
    {
        // An item's own label comes before those of its children, so the list follows the item
        // tree from the top. The expected lists, such as PERFORM before "Claim a Sale", rely on
        // that order.
        QStringList labels;
        // An item that is no DisplayObject gives null in the inner cast, which the outer one
        // passes on. It adds no label, but its children are still searched.
        const auto* field = dynamic_cast<const TextField*>(qobject_cast<const DisplayObject*>(&item));
        if (field && field->format().font == Font::Bold)
            labels << field->text();
        for (const QQuickItem* child : item.childItems())
            labels << litLabels(*child);
        return labels;
    }

    static void setJobRole(int id)
    {
        // Changes a copy and hands the whole user back through setUser, leaving the other fields
        // as they were.
        UserVO user = *app().getUser();
        user.jobRoleID = id;
        app().setUser(user);
    }
};

TEST_F(SectionPages, EachAsksForItsSignedAddressAndLightsItsTab)
{
    // TOKEN marks where the escaped token goes before the comparison. That comparison is exact, so
    // the differences between pages count: some say userId and others userid, and the statement
    // address carries no brand.
    const struct {
        QString screen;
        QString title;
        QStringList lit;
        QString address;
    } pages[] = {
        // clang-format off
        {Screen::PERFORM, "PERFORM", {"PERFORM"},
         "perform_link?key=demo-key-performAPIKey&token=TOKEN&userId=101&brandId=6"},
        {Screen::CLAIM_SALE, "PERFORM", {"PERFORM", "Claim a Sale"},
         "perform_claimsale_link?key=demo-key-rewardAPIKey&token=TOKEN&userid=101&brandid=6"},
        {Screen::CLAIMS, "PERFORM", {"PERFORM", "My Claims"},
         "perform_claim_link?key=demo-key-statementAPIKey&token=TOKEN&userid=101&brandid=6"},
        {Screen::NPS, "NPS", {"Interviews & Credits"},
         "nps_interviewcredits_link?key=demo-key-npsAPIKey&token=TOKEN&userId=101&brandId=6"},
        {Screen::NPS_HOW_IT_WORKS, "NPS", {"How It Works"},
         "nps_howitworks_link?token=TOKEN&userid=101&brandid=6"},
        {Screen::NPS_TERMS_CONDITIONS, "NPS", {"T&Cs"},
         "nps_tc_link?token=TOKEN&userid=101&brandid=6"},
        {Screen::REWARD, "REWARDS", {"Rewards Collection"},
         "reward_link?key=demo-key-rewardAPIKey&token=TOKEN&userid=101&brandid=6"},
        {Screen::ORDER_HISTORY, "REWARDS", {"Order History"},
         "orderhistory_link?key=demo-key-orderHistoryAPIKey&token=TOKEN&userid=101&brandid=6"},
        {Screen::STATEMENT, "REWARDS", {"Statement"},
         "statement_link?key=demo-key-statementAPIKey&token=TOKEN&userid=101"},
        {Screen::PRIVACY_POLICY, "INFORMATION", {"Privacy Policy"},
         "privacy_link?token=TOKEN&userid=101&brandid=6"},
        {Screen::FAQS, "INFORMATION", {"FAQ"},
         "faq_link?token=TOKEN&userid=101&brandid=6"},
        {Screen::TERMS_CONDITIONS, "INFORMATION", {"T&Cs"},
         "tc_link?token=TOKEN&userid=101&brandid=6"},
        {Screen::HOW_IT_WORKS, "HOW IT WORKS", {"How it Works"},
         "howItWorks-SalesExecutive-learn?token=TOKEN&userid=101&brandid=6"},
        {Screen::NEWS_ARTICLE, "ENGAGE", {"A story"},
         "engage_link?key=demo-key-engageAPIKey&token=TOKEN&userId=101&jobRoleId=3&brandId=6&newsId=212"},
        // clang-format on
    };
    // The token holds characters with a meaning of their own in a query. Unescaped, its "&" would
    // end the value early; the address must carry a%2Bb%2Fc%26d. It is set before signing in, so
    // that the user receives this token.
    server.setToken(salesExecutive, "a+b/c&d");
    startSignedIn(salesExecutive, {}, 6);
    // Two pages need a selection before they open: LEARNING as the caller gives the address ending
    // in "learn", and the story gives newsId=212 as well as the lit label.
    app().setSelectedHowItWorks(HowItWorksVO{Screen::LEARNING});
    app().setSelectedNews(NewsVO{.id = 212, .briefTitle = "A story"});

    for (const auto& page : pages) {
        SCOPED_TRACE(page.screen.toStdString());
        ASSERT_TRUE(open(page.screen));
        EXPECT_EQ(lastAddress(), "/pages/" + QString(page.address).replace("TOKEN", "a%2Bb%2Fc%26d"));
        EXPECT_EQ(texts().first(), page.title);
        EXPECT_EQ(litLabels(), page.lit);
        EXPECT_EQ(dialog(), "");
    }
}

TEST_F(SectionPages, EveryVisitSignsWithTheBrandAndTheStoryOfThatMoment)
{
    startSignedIn(salesExecutive, {}, 6);
    app().setSelectedNews(NewsVO{.id = 212});
    // Both screens are visited once with brand 6 and story 212, so a screen that kept its first
    // address would fail the second visit below.
    for (const QString id : {Screen::NEWS_ARTICLE, Screen::NPS})
        ASSERT_TRUE(open(id));

    app().setSelectedBrandID(2);
    app().setSelectedNews(NewsVO{.id = 211});
    ASSERT_TRUE(open(Screen::NEWS_ARTICLE));
    EXPECT_THAT(lastAddress().toStdString(), testing::EndsWith("&brandId=2&newsId=211"));
    ASSERT_TRUE(open(Screen::NPS));
    EXPECT_THAT(lastAddress().toStdString(), testing::EndsWith("&brandId=2"));
}

TEST_F(SectionPages, ThePageFillsWhatTheFrameLeavesBelowANotch)
{
    startSignedIn(manager, {.size = {1080, 2340}, .notch = 100});
    app().setSelectedNews(
        NewsVO{.id = 212, .briefTitle = "A title that is far too long for its place in the strip"});
    // Areas are x, y, width and height on a stage of 1080 by 2340. PERFORM and REWARD both end at
    // 2190 (300 + 1890 and 450 + 1740), which leaves 150 below them, while NEWS_ARTICLE runs to
    // the bottom at 2340. Its long title must not push the page below 450, where REWARD also
    // begins.
    const std::pair<QString, QRectF> areas[] = {{Screen::PERFORM, {0, 300, 1080, 1890}},
                                                {Screen::REWARD, {0, 450, 1080, 1740}},
                                                {Screen::NEWS_ARTICLE, {0, 450, 1080, 1890}}};
    for (const auto& [id, area] : areas) {
        ASSERT_TRUE(open(id));
        EXPECT_EQ(webView()->geometry(), area);
    }
}

TEST_F(SectionPages, TabsLeadToTheirSiblingsAndTheBackKeyLeadsHome)
{
    // Within a section, every label is tapped from every screen. Three screens give nine taps,
    // three of them on the screen's own label, which must leave it showing.
    const std::vector<std::pair<QString, QString>> sections[] = {
        {{Screen::PERFORM, "PERFORM"}},
        {{Screen::CLAIM_SALE, "Claim a Sale"}, {Screen::CLAIMS, "My Claims"}},
        {{Screen::NPS_HOW_IT_WORKS, "How It Works"},
         {Screen::NPS, "Interviews & Credits"},
         {Screen::NPS_TERMS_CONDITIONS, "T&Cs"}},
        {{Screen::REWARD, "Rewards Collection"},
         {Screen::ORDER_HISTORY, "Order History"},
         {Screen::STATEMENT, "Statement"}},
        {{Screen::PRIVACY_POLICY, "Privacy Policy"},
         {Screen::FAQS, "FAQ"},
         {Screen::TERMS_CONDITIONS, "T&Cs"}},
    };
    startSignedIn(salesExecutive, {.kind = RuntimeKind::Android});
    for (const auto& section : sections) {
        for (const auto& from : section) {
            SCOPED_TRACE(from.first.toStdString());
            for (const auto& [target, label] : section) {
                show(from.first);
                tap(label);
                EXPECT_EQ(screen(), target);
            }
            // The last tap may have led to a sibling, so the starting screen is put back before
            // the key is tried.
            show(from.first);
            fingers().pressKey(Qt::Key_Escape);
            EXPECT_EQ(screen(), Screen::HOME);
        }
    }
}

TEST_F(SectionPages, APageRunsTheOperationsOfItsScreen)
{
    // The order of rows matters around HOW_IT_WORKS: infoSelected in the row before records the
    // caller, and backMenuBtnTriggered then returns to it. Surplus arguments such as "ignored" and
    // "dropped" do not change the target. The footer numbers 1 to 5 stand for Home, Perform,
    // Learn, Play and Engage in turn.
    const struct {
        QString screen;
        QString call;
        QString target;
    } calls[] = {
        {Screen::PERFORM, "homeBtnTriggered,ignored", Screen::HOME},
        {Screen::PERFORM, "infoSelected", Screen::HOW_IT_WORKS},
        {Screen::HOW_IT_WORKS, "backMenuBtnTriggered", Screen::PERFORM},
        {Screen::PERFORM, "footerBtnSelected,3,dropped", Screen::LEARNING},
        {Screen::CLAIM_SALE, "claimsMenuBtnTriggered", Screen::CLAIMS},
        {Screen::CLAIMS, "infoSelected", Screen::HOW_IT_WORKS},
        {Screen::HOW_IT_WORKS, "footerBtnSelected,5", Screen::NEWS},
        {Screen::CLAIMS, "claimSaleMenuBtnTriggered", Screen::CLAIM_SALE},
        {Screen::NPS, "howItWorksMenuBtnTriggered", Screen::NPS_HOW_IT_WORKS},
        {Screen::NPS_HOW_IT_WORKS, "tcMenuBtnTriggered", Screen::NPS_TERMS_CONDITIONS},
        {Screen::NPS_TERMS_CONDITIONS, "interviewsCreditsMenuBtnTriggered", Screen::NPS},
        {Screen::NPS, "footerBtnSelected,2", Screen::CLAIM_SALE},
        {Screen::REWARD, "orderHistoryMenuBtnTriggered", Screen::ORDER_HISTORY},
        {Screen::ORDER_HISTORY, "statementMenuBtnTriggered", Screen::STATEMENT},
        {Screen::STATEMENT, "rewardCollectionMenuBtnTriggered", Screen::REWARD},
        {Screen::REWARD, "footerBtnSelected,1", Screen::HOME},
        {Screen::PRIVACY_POLICY, "faqMenuBtnTriggered", Screen::FAQS},
        {Screen::FAQS, "tcMenuBtnTriggered", Screen::TERMS_CONDITIONS},
        {Screen::TERMS_CONDITIONS, "privacyPolicyMenuBtnTriggered", Screen::PRIVACY_POLICY},
        {Screen::NEWS_ARTICLE, "backMenuBtnTriggered", Screen::NEWS},
        {Screen::NEWS_ARTICLE, "footerBtnSelected,4", Screen::PLAY_RUSH_HOUR},
    };
    startSignedIn();
    app().setSelectedNews(NewsVO{.id = 212});
    for (const auto& [from, call, target] : calls) {
        show(from);
        // The call is posted once the page is showing, since it stands for a message from that
        // page.
        ASSERT_TRUE(comesToShowPage());
        post("call_function," + call);
        EXPECT_EQ(screen(), target) << call.toStdString();
    }
}

TEST_F(SectionPages, APageReachesNothingElseOfItsScreen)
{
    // The refused calls are of several kinds: the number of the screen's own section (2 on
    // PERFORM, 5 on the article), operations that other screens do offer, and names that no page
    // may use, such as logout. Malformed calls are refused too: an empty name, a missing number,
    // 9, which is out of range, and "03", although "3" is accepted elsewhere.
    const std::pair<QString, QStringList> refusals[] = {
        {Screen::PERFORM, {"footerBtnSelected,2", "claimsMenuBtnTriggered", "backMenuBtnTriggered"}},
        {Screen::NPS,
         {"", "logout", "garbageCollect", "infoSelected", "interviewsCreditsMenuBtnTriggered",
          "faqMenuBtnTriggered", "footerBtnSelected", "footerBtnSelected,9", "footerBtnSelected,03"}},
        {Screen::HOW_IT_WORKS, {"logout", "homeBtnTriggered"}},
        {Screen::NEWS_ARTICLE, {"logout", "homeBtnTriggered", "footerBtnSelected,5"}},
    };
    startSignedIn();
    app().setSelectedNews(NewsVO{.id = 212});
    for (const auto& [id, calls] : refusals) {
        ASSERT_TRUE(open(id));
        for (const QString& call : calls) {
            post("call_function," + call);
            // Stops at the first call that has an effect, because the calls after it would no
            // longer meet the intended screen.
            ASSERT_TRUE(screen() == id && showsPage()) << call.toStdString();
        }
    }
    // One page request per opened screen makes four. A call that reloaded its page would leave the
    // same screen showing, and only this count would reveal it. The checks below catch an
    // infoSelected or logout that took effect without moving the screen.
    EXPECT_EQ(server.requests(standin::Endpoint::Page).size(), std::size(refusals));
    EXPECT_FALSE(app().getSelectedHowItWorks());
    EXPECT_NE(app().getUser()->token, "");
}

TEST_F(SectionPages, HowItWorksFollowsItsCallerAndTheJobRole)
{
    // The address joins a group of job roles to the caller's section: 3 and 6 give SalesExecutive,
    // while 1, 2 and 4 give SalesManagersAndAbove. Going back usually returns to the caller
    // itself, but PLAY_SPIN_TO_WIN leads to PLAY_RUSH_HOUR.
    const struct {
        QString caller;
        int jobRole;
        QString page;
        QString backLabel;
        QString target;
    } visits[] = {
        {Screen::PERFORM, 6, "SalesExecutive-perform", "< Perform", Screen::PERFORM},
        {Screen::CLAIM_SALE, 3, "SalesExecutive-perform", "< Perform", Screen::CLAIM_SALE},
        {Screen::LEARNING, 2, "SalesManagersAndAbove-learn", "< Learn", Screen::LEARNING},
        {Screen::PLAY_RUSH_HOUR, 3, "SalesExecutive-play", "< Play", Screen::PLAY_RUSH_HOUR},
        {Screen::PLAY_SPIN_TO_WIN, 4, "SalesManagersAndAbove-play", "< Play", Screen::PLAY_RUSH_HOUR},
        {Screen::NEWS, 1, "SalesManagersAndAbove-engage", "< Engage", Screen::NEWS},
    };
    startSignedIn(salesExecutive, {.kind = RuntimeKind::Android});
    for (const auto& [caller, jobRole, page, backLabel, target] : visits) {
        // Role and caller are set before opening, as the address is built from them.
        setJobRole(jobRole);
        app().setSelectedHowItWorks(HowItWorksVO{caller});
        ASSERT_TRUE(open(Screen::HOW_IT_WORKS));
        // Keeps the part before the query, as the signature is checked elsewhere.
        EXPECT_EQ(lastAddress().section('?', 0, 0), "/pages/howItWorks-" + page);
        tap(backLabel);
        EXPECT_EQ(screen(), target);
    }

    // The last visit left role 1 behind. From CLAIMS the way back ends at CLAIM_SALE and not at
    // the screen whose button was tapped.
    setJobRole(3);
    show(Screen::CLAIMS);
    tapObject("infoButton");
    EXPECT_EQ(screen(), Screen::HOW_IT_WORKS);
    fingers().pressKey(Qt::Key_Escape);
    EXPECT_EQ(screen(), Screen::CLAIM_SALE);
}

} // namespace
} // namespace velmora
