#include "platform/text/TextField.h"
#include "support/AppTest.h"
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

    Callback note(const QString& what)
    {
        return [this, what] { fired << what; };
    }

    QStringList fired;
};

TEST_F(Widgets, EachFiresByItsOwnRule)
{
    DisplayObject& root = stage().content();
    root.add<TopBar>("TITLE", appConfig().generalTopBarLogo.filename, 0, true, true, note("drawer"),
                     note("info"));
    root.addAt<RewardHeaderMenu>(0, 200, note("collection"), note("orders"), note("statement"), 0);
    root.addAt<NewsArticleHeaderMenu>(0, 320, note("back"),
                                      "A title that is far too long to fit into the strip");
    root.addAt<QuadButton>(100, 500, 400, 100, 0x243783, textFormat(Font::Bold, 40, 0xFFFFFF), "GO",
                           note("button"));
    root.addAt<Footer>(
        0, 700, 0, 0xFF0000, [&](int cell) { fired << QString::number(cell); }, 0, Footer::PLAY);
    root.addAt<HeaderSimple>(0, 850, "Winner", 0x243783, 0x000000, 0xFFFFFF);
    root.addAt<IconMasked>(0, 1000, "iconPlay0000", 23, 26, 133);
    screenshot("widgets");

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
    };
    for (const auto& touch : touches) {
        fired.clear();
        fingers().press(touch.from);
        fingers().release(touch.to);
        EXPECT_EQ(fired.join(','), touch.fires) << touch.from.x() << ',' << touch.from.y();
    }
}

TEST_F(Widgets, ATitleIsShortenedOnlyIfItDoesNotFit)
{
    const TextFormat format{Font::Bold, 40};
    const QString title = "Electric range grows";
    const int width = int(TextField::measure(title, format));
    EXPECT_EQ(BackStrip::cropCopy(title, width, format), title);
    EXPECT_EQ(BackStrip::cropCopy(title, width - 1, format), "Electric range g...");
    EXPECT_EQ(BackStrip::cropCopy(title, 1, format), "...");
    EXPECT_EQ(BackStrip::cropCopy("", 0, format), "");
}

} // namespace
} // namespace velmora
