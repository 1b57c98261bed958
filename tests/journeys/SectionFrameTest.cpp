/*
 * Chooses drawer rows, tab bar cells and the back key as a user would, and judges the result by
 * the screen that then shows. A test signs in, puts a starting screen up with show() and acts from
 * there. Tables of rows and targets run through expectWaysOut, while announce sends a drawer event
 * straight to the app's event controller, so that the answer of a screen can be tested without any
 * row being chosen. The account matters: the same PERFORM label leads a manager elsewhere than the
 * default user.
 */
#include "events/NavigationEvent.h"
#include "platform/kit/Drawers.h"
#include "state/RequestLog.h"
#include "support/WebPageTest.h"

namespace velmora {
namespace {

using standin::accounts::manager;
using standin::accounts::salesExecutive;

class SectionFrame : public WebPageTest
{
protected:
    using Ways = std::vector<std::pair<QString, QString>>;

    /// Each row or cell, chosen on the contact screen, leads to the screen beside it.
    void expectWaysOut(const Ways& drawerRows, const Ways& tabBarCells)
    {
        // Contact is shown anew for each entry because the choice before has left it. EXPECT lets
        // the remaining entries run after a wrong one.
        for (const auto& [row, target] : drawerRows) {
            show(Screen::CONTACT);
            chooseInDrawer(row);
            EXPECT_EQ(screen(), target);
        }
        for (const auto& [cell, target] : tabBarCells) {
            show(Screen::CONTACT);
            tap(cell);
            EXPECT_EQ(screen(), target);
        }
    }

    static void announce(const QString& drawerEvent)
    {
        app().getEventController().dispatchEvent(NavigationEvent(drawerEvent));
    }
};

TEST_F(SectionFrame, TheDrawerAndTheTabBarLeadToEverySection)
{
    const Ways inBoth = {{"PERFORM", Screen::CLAIM_SALE},
                         {"LEARN", Screen::LEARNING},
                         {"PLAY", Screen::PLAY_RUSH_HOUR},
                         {"ENGAGE", Screen::NEWS}};
    startSignedIn();
    expectWaysOut(inBoth, inBoth);
    // These rows are tried in the drawer alone; the empty second list makes the tab bar loop run
    // zero times.
    expectWaysOut({{"HOME", Screen::HOME},
                   {"NPS", Screen::NPS},
                   {"REWARDS", Screen::REWARD},
                   {"IMPORTANT INFORMATION", Screen::PRIVACY_POLICY},
                   {"SWITCH BRAND", Screen::BRAND},
                   {"MY PROFILE", Screen::PROFILE}},
                  {});
    // Tried from the profile screen, where the last row above ended. expectWaysOut starts on
    // Contact, so arriving there would prove nothing.
    chooseInDrawer("CONTACT US");
    EXPECT_EQ(screen(), Screen::CONTACT);
    tapObject("homeTab");
    EXPECT_EQ(screen(), Screen::HOME);
}

TEST_F(SectionFrame, AManagerGetsThePlainPerformPage)
{
    startSignedIn(manager);
    expectWaysOut({{"PERFORM", Screen::PERFORM}}, {{"PERFORM", Screen::PERFORM}});
}

TEST_F(SectionFrame, AScreensOwnSectionDoesNothing)
{
    // The pairs are the other way round here: the screen first, then the row. CLAIMS shows that
    // the section counts and not the exact screen, since PERFORM would otherwise lead this user to
    // CLAIM_SALE.
    const Ways ownRows = {
        {Screen::CONTACT, "CONTACT US"},    {Screen::PROFILE, "MY PROFILE"},
        {Screen::CLAIMS, "PERFORM"},        {Screen::NPS_TERMS_CONDITIONS, "NPS"},
        {Screen::ORDER_HISTORY, "REWARDS"}, {Screen::FAQS, "IMPORTANT INFORMATION"},
    };
    startSignedIn();
    server.hold(standin::Endpoint::Ping, standin::Times::Always); // no spinner gets in the way
    for (const auto& [id, row] : ownRows) {
        show(id);
        chooseInDrawer(row);
        EXPECT_EQ(screen(), id);
        EXPECT_FALSE(app().getDrawerRef()->isRightDrawerOpen());
    }
    // Shows that the drawer still navigates after rows that led nowhere.
    chooseInDrawer("HOME");
    EXPECT_EQ(screen(), Screen::HOME);

    show(Screen::NEWS_ARTICLE);
    // Neither event moves the article, not even the one for Home.
    announce(NavigationEvent::DRAWER_SUB_MENU_ENGAGE);
    announce(NavigationEvent::DRAWER_SUB_MENU_HOME);
    EXPECT_EQ(screen(), Screen::NEWS_ARTICLE);
}

TEST_F(SectionFrame, SigningOutAsksFirst)
{
    for (const QString id : {Screen::CONTACT, Screen::PROFILE}) {
        startSignedIn();
        // Makes sure the log has an entry, so that finding it empty after signing out means
        // something.
        RequestLog::add("a request");
        show(id);
        chooseInDrawer("LOG OUT");
        ASSERT_EQ(awaitAlert(), "Logout / Are you sure? / Yes / No");
        tap("No");
        EXPECT_EQ(screen(), id);
        EXPECT_NE(app().loadUser()->token, "");

        chooseInDrawer("LOG OUT");
        tap("Yes");
        EXPECT_EQ(screen(), Screen::LOGIN);
        EXPECT_EQ(app().loadUser()->token, "");
        EXPECT_EQ(RequestLog::entries(), QStringList());
    }
}

TEST_F(SectionFrame, OnlyTheActiveScreenOffersToSendTheLog)
{
    startSignedIn();
    // Profile is entered and left first. If it still listened, the event below would raise a
    // second alert, and dialog() would not be empty after the answer.
    show(Screen::PROFILE);
    show(Screen::CONTACT);
    for (const QString answer : {"No", "Yes"}) {
        // On the second pass this also proves that "No" sent no mail.
        EXPECT_TRUE(launcher.mails.empty());
        announce(NavigationEvent::DRAWER_SUB_MENU_API_LOG);
        ASSERT_EQ(awaitAlert(), "Send API Log / Are you sure? / Yes / No");
        tap(answer);
        EXPECT_EQ(dialog(), "");
    }
    EXPECT_TRUE(waitUntil([&] { return launcher.mails.size() == 1; }));
    EXPECT_EQ(screen(), Screen::CONTACT);
}

TEST_F(SectionFrame, TheBackKeyClosesTheDrawerAndLeadsHomeOrBack)
{
    startSignedIn(salesExecutive, {.kind = RuntimeKind::Android});
    Drawers& drawers = *app().getDrawerRef();
    // The targets are the same with the drawer closed and open: one press both closes it and
    // leaves the screen.
    for (const bool drawerOpen : {false, true}) {
        for (const auto& [id, target] : Ways{{Screen::CONTACT, Screen::HOME},
                                             {Screen::PROFILE, Screen::HOME},
                                             {Screen::LEARNING, Screen::HOME},
                                             {Screen::CAMPAIGN_SELECTION, Screen::HOME},
                                             {Screen::PRIVACY_POLICY, Screen::HOME},
                                             {Screen::NEWS_ARTICLE, Screen::NEWS}}) {
            SCOPED_TRACE(id.toStdString());
            show(id);
            // A dialog still up could take the key press in place of the screen.
            ASSERT_TRUE(waitUntil([&] { return dialog().isEmpty(); }));
            if (drawerOpen)
                drawers.toggleRightDrawer();
            advance(0.5);
            fingers().pressKey(Qt::Key_Escape);
            EXPECT_EQ(screen(), target);
            advance(0.5);
            EXPECT_FALSE(drawers.isRightDrawerOpen());
            // toggleRightDrawer depends on the present state, so the drawer must be closed before
            // the next pass, even if an expectation failed.
            drawers.closeDrawers();
        }
    }

    // Home ignores the key, and leaves the drawer to its cross.
    show(Screen::HOME);
    drawers.toggleRightDrawer();
    advance(0.5);
    fingers().pressKey(Qt::Key_Escape);
    advance(0.5);
    EXPECT_EQ(screen(), Screen::HOME);
    EXPECT_TRUE(drawers.isRightDrawerOpen());
}

} // namespace
} // namespace velmora
