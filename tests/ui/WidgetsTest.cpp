/*
 * These tests put the shared widgets on a real stage and check what a touch fires, what is drawn
 * after the graphics context is lost or a picture is missing, how a section's watermark is cut,
 * and how a title is shortened. The fixture signs in, stacks one of each widget at fixed heights,
 * and gives them callbacks that append a word to `fired`. A test then touches a point and compares
 * the collected words, so the coordinates in the tests depend on the positions in
 * `addEveryWidget`.
 */
#include "platform/kit/ScreenNavigator.h"
#include "platform/text/TextField.h"
#include "screens/learning/ModuleQuestionButton.h"
#include "screens/news/Filter.h"
#include "support/AppTest.h"
#include "support/TraceRecorder.h"
#include "ui/Design.h"
#include "ui/Footer.h"
#include "ui/HeaderMenus.h"
#include "ui/HeaderSimple.h"
#include "ui/IconMasked.h"
#include "ui/QuadButton.h"
#include "ui/TopBar.h"

namespace velmora {
namespace {

class Widgets : public AppTest
{
protected:
    /// At 720 pixels the tolerances are 33 and 83.
    void SetUp() override
    {
        startSignedIn(standin::accounts::salesExecutive, {.size = {720, 1280}, .notch = 60});
    }

    // The callback keeps its own copy of the word but only a pointer to the fixture, so it must
    // not run once the fixture is gone.
    Callback note(const QString& what)
    {
        return [this, what] { fired << what; };
    }

    /// One of each shared widget, with `logo` and `icon` as their pictures.
    void addEveryWidget(const QString& logo, const QString& icon)
    {
        DisplayObject& root = stage().content();
        root.add<TopBar>("TITLE", logo, 0, true, true, note("drawer"), note("info"));
        root.addAt<RewardHeaderMenu>(0, 200, note("collection"), note("orders"), note("statement"), 0);
        // The long title makes the strip shorten it, so that path is drawn too.
        root.addAt<NewsArticleHeaderMenu>(0, 320, note("back"),
                                          "A title that is far too long to fit into the strip");
        root.addAt<QuadButton>(100, 500, 400, 100, 0x243783, textFormat(Font::Bold, 40, 0xFFFFFF), "GO",
                               note("button"));
        // The body uses no local or parameter of the method, so `[&]` captures only the fixture
        // pointer and the callback may outlive this call.
        root.addAt<Footer>(
            0, 700, 0, 0xFF0000, [&](int cell) { fired << QString::number(cell); }, 0, Footer::PLAY);
        root.addAt<HeaderSimple>(0, 850, "Winner", 0x243783, 0x000000, 0xFFFFFF);
        root.addAt<IconMasked>(0, 1000, icon, 23, 26, 133);
        root.addAt<ModuleQuestionButton>(150, 1080, 400, 100, 2, 'C', "An answer",
                                         [this](int index) { fired << QString("answer %1").arg(index); });
        root.addAt<Filter>(30, 1200, [](int) {}).setData({{1, "January"}});
    }

    void addEveryWidget() { addEveryWidget(appConfig().generalTopBarLogo.filename, "iconPlay0000"); }

    QStringList fired;
};

/// Runs under OpenGL too, where the context is really lost.
using WidgetDrawing = Widgets;

/// The same picture, give or take the rounding of a scaled edge.
bool looksLike(const QImage& shown, const QImage& expected)
{
    // Sizes come first because the loop reads both pictures at the same coordinates.
    if (shown.size() != expected.size())
        return false;
    constexpr int ROUNDING = 2;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            // Each colour channel is judged alone and alpha is ignored: 200 against 202 passes,
            // 200 against 203 does not.
            if (std::abs(qRed(a) - qRed(b)) > ROUNDING || std::abs(qGreen(a) - qGreen(b)) > ROUNDING
                || std::abs(qBlue(a) - qBlue(b)) > ROUNDING)
                return false;
        }
    }
    return true;
}

TEST_F(Widgets, EachFiresByItsOwnRule)
{
    addEveryWidget();
    screenshot("widgets");

    // Each row is a press, a release and the word expected, empty for none. The tolerance holds
    // per axis and is counted from the press: 300,1130 to 333,1097 moves 33 both ways and fires,
    // while 34 along one axis does not. It applies on the widget as well: the button spans 100 to
    // 500, yet a release at 284 is 84 from the press and fires nothing.
    const struct {
        QPointF from, to;
        QString fires;
    } touches[] = {
        {{660, 60}, {627, 27}, "drawer"}, // ends off the button, on the notch band
        {{660, 60}, {626, 60}, ""},       // a pixel too far
        {{660, 165}, {660, 180}, ""},     // ends under the bar
        {{560, 100}, {560, 100}, "info"},
        {{719, 250}, {0, 0}, "statement"}, // the last tab reaches the edge, and fires at once
        {{60, 370}, {0, 0}, "back"},
        {{20, 370}, {60, 370}, ""}, // the margin beside the back label
        {{200, 550}, {283, 550}, "button"},
        {{200, 550}, {284, 550}, ""},
        {{415, 750}, {440, 750}, "3"}, // the cell on which it began
        {{415, 701}, {415, 701}, ""},  // the rule lies over the cells
        {{300, 1130}, {333, 1097}, "answer 2"},
        {{300, 1130}, {334, 1130}, ""},
        {{300, 1130}, {300, 1164}, ""},
        {{400, 1225}, {433, 1200}, "month"},
        {{400, 1225}, {434, 1225}, ""},
    };
    for (const auto& touch : touches) {
        fired.clear();
        fingers().press(touch.from);
        fingers().release(touch.to);
        // The month filter opens a picker instead of calling back, so the open picker counts as
        // its word. It is cancelled so that it does not stand in the way of the next touch.
        if (dialog() == "picker") {
            fired << "month";
            tap("Cancel");
        }
        EXPECT_EQ(fired.join(','), touch.fires) << touch.from.x() << ',' << touch.from.y();
    }
}

TEST_F(WidgetDrawing, EveryWidgetLooksTheSameAfterALostContext)
{
    addEveryWidget();
    // Samples a point 30 below the top of the `HeaderSimple`, which stays white until the widgets
    // are drawn. A grabbed window is in device pixels, hence the ratio, and the mask drops alpha.
    const auto bandIsDrawn = [&] {
        const QImage shown = stage().grabWindow();
        return (shown.pixel(QPoint(60, 880) * shown.devicePixelRatio()) & RGB_MASK) != 0xFFFFFF;
    };
    // Without this wait `before` could be a picture of the empty stage.
    ASSERT_TRUE(waitUntil(bandIsDrawn));
    const QImage before = stage().grabWindow();
    stage().loseContext();
    EXPECT_TRUE(waitUntil([&] { return looksLike(stage().grabWindow(), before); }));
}

TEST_F(Widgets, AMissingPictureLeavesAGapAndATrace)
{
    // Has to exist before the widgets do, since it collects the messages raised while they look
    // for their pictures.
    const TraceRecorder trace;
    addEveryWidget("nothing.png", "nothing0000");
    EXPECT_EQ(pixel({100, 110}), 0xFFFFFFU); // where the logo would be
    EXPECT_THAT(trace.lines(),
                testing::IsSupersetOf({"missing texture: nothing.png", "missing texture: nothing0000"}));
    // The bar must still work without its logo.
    fingers().tap({660, 100});
    EXPECT_EQ(fired, QStringList{"drawer"});
}

TEST_F(Widgets, EachSectionCutsItsOwnWatermarkAndSetsItAtTheRightEdge)
{
    const struct {
        QString screen;
        QString frame;
        int cutRight, cutTop;
    } sections[] = {
        {Screen::NEWS, "iconEngage0000", 25, 20},
        {Screen::LEARNING, "iconLearn0000", 20, 50},
        {Screen::PLAY_RUSH_HOUR, "iconPlay0000", 35, 40},
    };
    for (const auto& section : sections) {
        SCOPED_TRACE(section.frame.toStdString());
        // The same icon with nothing cut off, as the measure for the cut one.
        const IconMasked whole(section.frame, 0, 0, px(200));
        show(section.screen);
        // Looks the item up afresh at each call, because the screen may still be on its way in. An
        // item that is absent or not yet in a window gives an empty rectangle, which keeps the
        // wait below going.
        const auto watermark = [&] {
            const auto* shown =
                app().getScreenNavigator()->activeScreen()->findChild<QQuickItem*>("watermark");
            return shown && shown->window() ? shown->mapRectToScene(shown->boundingRect()) : QRectF();
        };
        ASSERT_TRUE(waitUntil([&] { return !watermark().isEmpty(); }));
        EXPECT_EQ(watermark().size(),
                  QSizeF(whole.width() - px(section.cutRight), whole.height() - px(section.cutTop)));
        EXPECT_EQ(watermark().right(), stage().stageSize().width());
    }
}

TEST_F(Widgets, ATitleIsShortenedOnlyIfItDoesNotFit)
{
    const TextFormat format{Font::Bold, 40};
    const QString title = "Electric range grows";
    // The width is rounded down to whole pixels and must still count as a fit. One pixel less
    // costs the title its last four letters, which make way for the dots.
    const int width = int(TextField::measure(title, format));
    EXPECT_EQ(BackStrip::cropCopy(title, width, format), title);
    EXPECT_EQ(BackStrip::cropCopy(title, width - 1, format), "Electric range g...");
    // The dots stay even where they do not fit themselves, but an empty title gets none.
    EXPECT_EQ(BackStrip::cropCopy(title, 1, format), "...");
    EXPECT_EQ(BackStrip::cropCopy("", 0, format), "");
}

} // namespace
} // namespace velmora
