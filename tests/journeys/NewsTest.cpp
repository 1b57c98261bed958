/*
 * Checks the news list: its category tabs and month filter, the recycling of its rows, its tab
 * strip, its thumbnails and the back key. A call to serveStories replaces the news in each later
 * reply, so it precedes the visit that fetches them; tests that leave it out see the server's own
 * news. Tab and month narrow the list together, and both start over with each visit. The helpers
 * read the stage, so they see the rows that are built at that moment and not the whole list.
 */
#include "constants/Config.h"
#include "platform/kit/Drawers.h"
#include "platform/storage/ImageCodec.h"
#include "support/AppTest.h"
#include "support/Json.h"

namespace velmora {
namespace {

using standin::Endpoint;
using standin::accounts::salesExecutive;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr QRgb RED = 0xFF0000;
// Height on the stage at which the first row's picture lies while the list is at the top.
constexpr double FIRST_PICTURE_Y = 500;

class NewsJourney : public AppTest
{
protected:
    /// Serves `count` stories, numbered from 0. Even ones are of category 1 and odd ones of 7, which has no
    /// badge; every third is of February and the rest of January.
    void serveStories(int count)
    {
        // March is offered but no story belongs to it, which gives the tests a month with an empty
        // list.
        QJsonObject news = jsonObject(R"({
            'filter_category': [{'id': 1, 'label': 'Launches'}, {'id': 7, 'label': 'Data Update'}],
            'filter_month': [{'id': 'jan', 'label': 'January'}, {'id': 'feb', 'label': 'February'},
                             {'id': 'mar', 'label': 'March'}]})");
        QJsonArray stories;
        for (int id = 0; id < count; ++id) {
            // With seven stories, category 7 in January leaves 1 and 5, and category 1 in February
            // leaves 0 and 6, the two even multiples of three.
            stories.append(QJsonObject{{"id", id},
                                       {"briefTitle", QString("Story %1").arg(id)},
                                       {"category", id % 2 == 0 ? 1 : 7},
                                       {"month", id % 3 == 0 ? "feb" : "jan"},
                                       {"img", "launch.jpg"}});
        }
        news["stories"] = stories;
        server.editReply(
            Endpoint::GetNews, [news](QJsonObject& response) { response["news"] = news; },
            standin::Times::Always);
    }

    void enter()
    {
        show(Screen::NEWS);
        ASSERT_TRUE(comesToShow("ALL ARTICLES"));
    }

    /// The titles of the rows that exist, which at the top of the list are the first three.
    [[nodiscard]] QStringList rows() { return texts().filter("Story "); }
    [[nodiscard]] QRectF boxOf(const QString& text) { return findText(stage().content(), text).value(); }

    // Counts from the month in force, where the picker opens, through All, January, February,
    // March; negative steps go up. From January, +1 reaches February, another +1 March, and -2
    // leads back to January. With "Cancel" the steps have no effect on the next call.
    void pickMonth(int steps, const QString& button)
    {
        tapObject("monthFilter");
        ASSERT_EQ(dialog(), "picker");
        for (int step = 0; step < std::abs(steps); ++step)
            fingers().pressKey(steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        tap(button);
    }

    /// A red square, which leaves the picture box grey at both sides.
    static standin::Reply redPicture()
    {
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(QColor(RED));
        return {.body = encodePng(picture), .contentType = "image/png"};
    }
};

TEST_F(NewsJourney, TabsAndMonthsNarrowTheListTogetherUntilTheNextVisit)
{
    startSignedIn();
    serveStories(7);
    enter();
    const QJsonObject body = server.requests(Endpoint::GetNews).at(0).json();
    EXPECT_EQ(body["brandID"], 1);
    EXPECT_EQ(body["jobRoleID"], salesExecutive.jobRoleId);
    EXPECT_TRUE(shows("SHOWING ALL"));
    EXPECT_TRUE(shows("VELMORA News"));
    EXPECT_THAT(rows(), ElementsAre("Story 0", "Story 1", "Story 2"));

    tap("Data Update");
    EXPECT_TRUE(shows("DATA UPDATE ARTICLES"));
    EXPECT_FALSE(shows("VELMORA News"));
    EXPECT_THAT(rows(), ElementsAre("Story 1", "Story 3", "Story 5"));

    tapObject("monthFilter");
    EXPECT_THAT(textsOf(*stage().topModal()), ElementsAre("Select a month to view", "All", "January",
                                                          "February", "March", "Cancel", "Done"));
    tap("January");
    tap("Done");
    EXPECT_TRUE(shows("SHOWING JANUARY"));
    EXPECT_THAT(rows(), ElementsAre("Story 1", "Story 5"));

    // The cancelled move to March must leave January in force, or the single step after it would
    // not end on February.
    pickMonth(+2, "Cancel");
    pickMonth(+1, "Done");
    tap("Launches");
    EXPECT_TRUE(shows("SHOWING FEBRUARY"));
    EXPECT_THAT(rows(), ElementsAre("Story 0", "Story 6"));

    pickMonth(+1, "Done");
    EXPECT_THAT(rows(), IsEmpty());
    // Launches is still chosen, so January now leaves stories 2 and 4.
    pickMonth(-2, "Done");
    tap("Story 2");
    EXPECT_EQ(screen(), Screen::NEWS_ARTICLE);
    EXPECT_EQ(app().getSelectedNews().value().id, 2);

    // Going back counts as a new visit: the news are fetched a second time, and both filters are
    // at All again.
    tap("< Engage");
    ASSERT_TRUE(comesToShow("ALL ARTICLES"));
    EXPECT_EQ(server.requests(Endpoint::GetNews).size(), 2);
    EXPECT_TRUE(shows("SHOWING ALL"));
    EXPECT_THAT(rows(), ElementsAre("Story 0", "Story 1", "Story 2"));
}

TEST_F(NewsJourney, TheDesktopChoosesTheMonthFromADrawnList)
{
    startSignedIn(salesExecutive, {.kind = RuntimeKind::Desktop});
    serveStories(7);
    // The months arrive with the news, so while the reply is held the filter has nothing to open.
    server.hold(Endpoint::GetNews);
    show(Screen::NEWS);
    tapObject("monthFilter");
    EXPECT_FALSE(shows("select")) << "there are no months yet";
    server.release(Endpoint::GetNews);
    ASSERT_TRUE(comesToShow("SHOWING ALL"));
    // The label beside the filter is not part of it and must not open the list.
    tap("FILTER BY MONTH:");
    EXPECT_FALSE(shows("select"));

    tapObject("monthFilter");
    tap("January");
    // The choice of January has to survive a second tap on the filter; select then closes the list
    // and applies it.
    tapObject("monthFilter");
    screenshot("news-desktop-list");
    tap("select");
    EXPECT_FALSE(shows("select"));
    EXPECT_TRUE(shows("SHOWING JANUARY"));
    EXPECT_THAT(rows(), ElementsAre("Story 1", "Story 2", "Story 4"));

    tapObject("monthFilter");
    tap("February");
    tap("select");
    EXPECT_THAT(rows(), ElementsAre("Story 0", "Story 3", "Story 6"));

    tapObject("monthFilter");
    // The list is still open here and has to go together with the screen it belongs to.
    tap("LEARN");
    EXPECT_EQ(screen(), Screen::LEARNING);
    EXPECT_FALSE(shows("select"));
}

TEST_F(NewsJourney, ALongListKeepsFewRowsAndOnlyATabTakesItBackToTheTop)
{
    startSignedIn();
    serveStories(500);
    enter();
    const double top = areaOf("monthFilter").top();
    // A short drag of 25 moves the list a little but keeps the filter within reach. Choosing a
    // month must leave the list at that position.
    fingers().drag({270, 700}, {270, 675});
    const double scrolled = areaOf("monthFilter").top();
    ASSERT_LT(scrolled, top);
    fingers().tap({400, areaOf("monthFilter").bottom() - 2});
    tap("January");
    tap("Done");
    EXPECT_EQ(areaOf("monthFilter").top(), scrolled);

    for (int drag = 0; drag < 8; ++drag)
        fingers().drag({270, 860}, {270, 300});
    EXPECT_EQ(screen(), Screen::NEWS) << "scrolling opens nothing";
    EXPECT_FALSE(shows("Story 1"));
    // January has 333 of the 500 stories, yet a handful of rows is all that may exist, however far
    // the list is scrolled.
    EXPECT_THAT(rows().size(), testing::AllOf(testing::Ge(3), testing::Le(8)));

    tap("All");
    EXPECT_EQ(areaOf("monthFilter").top(), top);
    EXPECT_TRUE(shows("Story 1"));
}

TEST_F(NewsJourney, AChosenTabGlidesToTheMiddleAsFarAsTheStripAllows)
{
    startSignedIn();
    enter();
    screenshot("news");
    // The left edge of the first label tells how far the strip has moved: 0 at rest, negative once
    // it has gone to the left.
    const auto stripLeft = [&] { return boxOf("All").left(); };
    // The badges repeat the tabs' labels, in front of them.
    const std::vector<ShownText> shown = shownTexts(stage().content());
    const QPointF tab = std::ranges::find(shown, QString("Announcements"), &ShownText::text)->area.center();
    fingers().tap(tab);
    advance(0.25);
    const double halfWay = stripLeft();
    advance(0.25);
    EXPECT_LT(stripLeft(), halfWay);
    // The tab's centre was taken while the strip stood at 0, so adding the shift gives its present
    // centre, which must be 270, the middle. A tab first seen at 400 would need a shift of -130.
    EXPECT_NEAR(stripLeft() + tab.x(), 270, 1);

    fingers().drag({100, tab.y()}, {160, tab.y()});
    EXPECT_TRUE(shows("ANNOUNCEMENTS ARTICLES")) << "a drag chooses nothing";
    // The tab at the left end cannot reach the middle without pulling the strip off its edge, so
    // the strip stops at 0.
    fingers().tap({20, tab.y()});
    advance(0.5);
    EXPECT_TRUE(shows("VELMORA NEWS ARTICLES"));
    EXPECT_EQ(stripLeft(), 0);
}

TEST_F(NewsJourney, AThumbnailIsFittedAndOneThatFailsOrComesLateDoesNoHarm)
{
    startSignedIn();
    serveStories(1);
    server.inject(Endpoint::UploadedPicture, {.reply = redPicture()});
    enter();
    ASSERT_TRUE(waitUntil([&] { return pixel({270, FIRST_PICTURE_Y}) == RED; }));
    // The square is centred on 270 and scaled to the height of its box, so its left edge falls
    // between 103 and 112: red on the inner side, the grey of the box on the outer.
    EXPECT_EQ(pixel({112, FIRST_PICTURE_Y}), RED);
    EXPECT_EQ(pixel({103, FIRST_PICTURE_Y}), Config::DEFAULT_MEDIUM_GREY);
    EXPECT_TRUE(
        server.requests(Endpoint::UploadedPicture).at(0).path.endsWith("/uploads/news/thumbs/launch.jpg"));

    // This reply has a valid picture in its body, so it is the status 404 alone that must keep it
    // off the stage.
    standin::Reply missing = redPicture();
    missing.status = 404;
    for (const standin::Fault& fault :
         {standin::Fault{.reply = missing}, standin::Fault{.reply = standin::Reply::html("No picture")},
          standin::Fault{.reply = redPicture(), .held = true}}) {
        // Without this, receives would be satisfied by a request from an earlier round.
        server.clearRequests();
        server.inject(Endpoint::UploadedPicture, fault);
        // Tapping the tab again rebuilds the rows, and with them comes a new request for the
        // picture.
        tap("All");
        ASSERT_TRUE(receives(Endpoint::UploadedPicture));
        waitFor(std::chrono::milliseconds(200));
        EXPECT_EQ(pixel({270, FIRST_PICTURE_Y}), Config::DEFAULT_MEDIUM_GREY);
        EXPECT_EQ(dialog(), "");
    }

    // The second tap falls on the place where the row was, and the held picture then arrives for a
    // row whose screen has been left. Neither may disturb the open article.
    fingers().tap({270, FIRST_PICTURE_Y});
    fingers().tap({270, FIRST_PICTURE_Y});
    server.release(Endpoint::UploadedPicture);
    waitFor(std::chrono::milliseconds(200));
    EXPECT_EQ(screen(), Screen::NEWS_ARTICLE);
}

TEST_F(NewsJourney, TheBackKeyClosesTheDrawerAndLeadsHome)
{
    startSignedIn(salesExecutive, {.kind = RuntimeKind::Android});
    enter();
    tapObject("drawerButton");
    advance(0.5);
    // A single press does both: the drawer closes and the app goes to HOME.
    fingers().pressKey(Qt::Key_Escape);
    advance(0.5);
    EXPECT_EQ(screen(), Screen::HOME);
    EXPECT_FALSE(app().getDrawerRef()->isRightDrawerOpen());
}

} // namespace
} // namespace velmora
