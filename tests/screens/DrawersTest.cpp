/*
 * Drives the side menu and the content overlay by touches and events in a running app, and checks
 * what the stage then shows and when a choice or a close is announced. Each test signs in, opens a
 * drawer and moves the clock on with advance(), since a drawer needs time to open and close.
 * Listeners count or log the announcements, so that one that comes twice, too early or in the
 * wrong order shows.
 */
#include "platform/kit/Drawers.h"

#include "events/ContentOverlayEvent.h"
#include "events/NavigationEvent.h"
#include "platform/kit/ScrollContainer.h"
#include "screens/ContentOverlay.h"
#include "screens/SubMenu.h"
#include "screens/SubMenuItem.h"
#include "support/AppTest.h"

namespace velmora {
namespace {

class DrawerScreens : public AppTest
{
protected:
    static Drawers& drawers() { return *app().getDrawerRef(); }
    static EventDispatcher& events() { return app().getEventController(); }

    // The call toggles, so the menu must be closed beforehand; half a second covers its opening.
    void openMenu()
    {
        drawers().toggleRightDrawer();
        advance(0.5);
    }

    Lifetime owner;
};

TEST_F(DrawerScreens, TheMenuFollowsTheUsersRightsAfterABrandChange)
{
    startSignedIn();
    openMenu();
    screenshot("menu");
    EXPECT_TRUE(shows("NPS") && shows("SWITCH BRAND"));
    EXPECT_NEAR(findText(stage().content(), "LOG OUT")->bottom(), 960, 1);

    UserVO user = *app().getUser();
    user.enableNPS = false;
    user.brandID = {1};
    app().setUser(user);
    // The event brings the menu into line with the user, so setUser() must come first; LOG OUT
    // keeps its place at the bottom although two rows are gone.
    events().dispatchEvent(NavigationEvent(NavigationEvent::BRAND_CHANGED));
    EXPECT_FALSE(shows("NPS") || shows("SWITCH BRAND"));
    EXPECT_NEAR(findText(stage().content(), "LOG OUT")->bottom(), 960, 1);
}

TEST_F(DrawerScreens, EveryRowCanBeReadAndChosenInAWindowWiderThanTheDesign)
{
    for (const QSize window : {QSize(600, 700), QSize(768, 1024), QSize(540, 1320)}) {
        SCOPED_TRACE(window.width());
        startSignedIn(standin::accounts::salesExecutive, {.size = window});
        show(Screen::CONTACT);
        openMenu();
        screenshot(QString("menu-%1x%2").arg(window.width()).arg(window.height()));
        std::vector<const SubMenuItem*> rows;
        for (const DisplayObject* object : app().getDrawerSubMenuScreen()->findChildren<DisplayObject*>()) {
            if (const auto* row = dynamic_cast<const SubMenuItem*>(object); row && row->window())
                rows.push_back(row);
        }
        ASSERT_EQ(rows.size(), 12U);
        // findChildren() follows the object tree, so the rows are sorted by their place on the
        // scene before each is compared with the end of the one above.
        std::ranges::sort(rows, {}, [](const SubMenuItem* row) { return row->mapToScene({0, 0}).y(); });
        double end = 0;
        for (const SubMenuItem* row : rows) {
            const QRectF area = row->mapRectToScene(row->boundingRect());
            EXPECT_GE(area.top(), end);
            EXPECT_LE(area.bottom(), window.height() + 1);
            // The stage stands in the middle of a wider window, so half of the spare width is a
            // margin that no row may enter.
            EXPECT_GE(area.left(), (window.width() - stage().stageSize().width()) / 2);
            end = area.bottom();
        }
        tap("IMPORTANT INFORMATION");
        advance(1);
        EXPECT_EQ(screen(), Screen::PRIVACY_POLICY);
    }
}

TEST_F(DrawerScreens, AChoiceIsAnnouncedOnceAfterTheMenuHasClosed)
{
    startSignedIn();
    int announced = 0;
    events().addEventListener(NavigationEvent::DRAWER_SUB_MENU_REWARDS, owner, [&] {
        ++announced;
        EXPECT_FALSE(drawers().isRightDrawerOpen());
    });

    openMenu();
    const QPointF row = findText(stage().content(), "REWARDS")->center();
    fingers().press(row);
    // At 26 pixels from the press, one past the tolerance, the release chooses nothing; the later
    // one at 25 pixels still counts.
    fingers().release(row + QPointF(26, 0));
    tapObject("closeMenu");
    advance(2);
    EXPECT_EQ(announced, 0);

    // A touch that strays too far loses the highlight, but chooses the row if it comes back.
    openMenu();
    // The sample lies below the letters, so it shows the colour of the row and not of its text.
    const QPointF underLabel = row + QPointF(0, 25);
    const QRgb plain = pixel(underLabel);
    fingers().press(row);
    EXPECT_NE(pixel(underLabel), plain);
    fingers().move(row + QPointF(100, 0));
    EXPECT_EQ(pixel(underLabel), plain);
    fingers().release(row + QPointF(25, 0));
    // The choice is made already and the menu is closing, so this second tap must not add another.
    fingers().tap(row);
    advance(0.48);
    EXPECT_EQ(announced, 0);
    advance(2);
    EXPECT_EQ(announced, 1);
}

TEST_F(DrawerScreens, TwoFingersOnTheMenuCloseItAndMakeOneChoice)
{
    startSignedIn();
    std::string announced;
    events().addEventListener(NavigationEvent::DRAWER_SUB_MENU_REWARDS, owner, [&] { announced += "R"; });
    events().addEventListener(NavigationEvent::DRAWER_SUB_MENU_PROFILE, owner, [&] { announced += "P"; });

    openMenu();
    const QPointF rewards = findText(stage().content(), "REWARDS")->center();
    const QPointF profile = findText(stage().content(), "MY PROFILE")->center();
    // The finger that came down last, on MY PROFILE, makes the choice; lifting the first one off
    // REWARDS is not announced.
    fingers().press(rewards, 0);
    fingers().press(profile, 1);
    fingers().release(rewards, 0);
    fingers().release(profile, 1);
    advance(2);
    EXPECT_FALSE(drawers().isRightDrawerOpen());
    EXPECT_EQ(announced, "P");
}

TEST_F(DrawerScreens, TheOverlayScrollsToTheEndOfAnyCopyAndClosesOnce)
{
    startSignedIn();
    std::string order;
    events().addEventListener(ContentOverlayEvent::HIDE, owner, [&] { order += "hide "; });
    const QString copy = QString("A line\n").repeated(200) + "<font color='#ff0000'><b>IIIIIIII</b></font>";
    events().dispatchEvent(ContentOverlayEvent(ContentOverlayEvent::SET_CONTENT,
                                               {"ALERTS", copy, [&] { order += "callback"; }}));
    events().dispatchEvent(ContentOverlayEvent(ContentOverlayEvent::SHOW));
    drawers().toggleBottomDrawer();
    advance(0.5);

    auto* area =
        dynamic_cast<ScrollContainer*>(app().getDrawerContentOverlayScreen()->findChild<StockItem*>());
    // The distance is far beyond the copy, so the view has to stop at its end for the red line to
    // be seen.
    area->scrollTo(1e9);
    screenshot("overlay");
    const QImage shown = stage().grabWindow();
    const QPoint lastLine = area->mapToScene({0, area->height() - 12}).toPoint();
    const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(lastLine.y()));
    // Upright bold strokes have solid cores, so some pixels are full opaque red even where the
    // edges are smoothed.
    EXPECT_GT(std::count(row, row + shown.width(), 0xFFFF0000), 0);

    // At 540 pixels the tolerance is 25, and the touch may end off the cross.
    const QRectF cross = areaOf("closeOverlay");
    const QPointF start(cross.right() - 2, cross.center().y());
    fingers().press(start);
    fingers().release(start + QPointF(26, 0));
    advance(0.5);
    EXPECT_EQ(order, "");
    fingers().press(start);
    // The straight distance is about 35 pixels, but neither axis exceeds 25, so the tolerance
    // counts for each axis by itself.
    fingers().release(start + QPointF(25, -25));
    advance(0.1);
    tapObject("closeOverlay");
    advance(0.12);
    EXPECT_EQ(order, "hide callback");
    advance(2);
    EXPECT_EQ(order, "hide callback");
    EXPECT_FALSE(drawers().isBottomDrawerOpen());
}

} // namespace
} // namespace velmora
