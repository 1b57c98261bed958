/*
 * Draws the same text as a plain text field and as a counter and compares where their dark pixels
 * lie.
 */
#include "screens/game/utility/CounterField.h"

#include "platform/display/Quad.h"
#include "support/StageTest.h"

namespace velmora {
namespace {

using Counter = StageTest;

QRect inkIn(const QImage& image, const QRect& area)
{
    // Grows to hold the dark pixels. Its y counts from the top of the area, so that two rows of
    // the stage can be compared.
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y - area.top(), 1, 1);
        }
    }
    return ink;
}

TEST_F(Counter, LiesWhereAPlainTextWould)
{
    for (const Qt::Alignment side : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight}) {
        const TextFormat format{.font = Font::Bold, .size = 70, .align = side | Qt::AlignVCenter};
        // The white quad hides what the round before drew, so only this round's ink is measured.
        root.add<Quad>(375, 200, 0xFFFFFF);
        root.add<TextField>(375, 100, "9024m", format);
        root.addAt<CounterField>(0, 100, 375, 100, "0", format).setText("9024m");

        const QImage image = stage.grabWindow();
        const QRect plain = inkIn(image, {0, 0, 375, 100});
        const QRect counter = inkIn(image, {0, 100, 375, 100});
        EXPECT_GT(plain.width(), 200);
        EXPECT_LE((plain.topLeft() - counter.topLeft()).manhattanLength(), 1);
        EXPECT_LE((plain.bottomRight() - counter.bottomRight()).manhattanLength(), 1);
    }
}

} // namespace
} // namespace velmora
