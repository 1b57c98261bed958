/*
 * Draws a white card with a label and a value in each row, and hands it to the `RenderSprite` base
 * as a finished picture. `drawCard` divides the height evenly and `drawRow` divides a row's width
 * by the measured label.
 */
#include "screens/account/ProfileItem.h"

#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "ui/Design.h"

#include <cmath>

namespace velmora {

namespace {

constexpr int INSET = 45;
constexpr int LABEL_GAP = 30;

struct Row {
    QString label;
    QString value;
};

void drawRow(DisplayObject& card, const QRectF& box, const Row& row)
{
    const TextFormat labelFormat =
        textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, appConfig().generalMainColour, ALIGN_LEFT);
    // Rounded up so that the label is not cut by a fraction of a pixel. In a box of 600, a label
    // of 151.3 with a gap of 30 takes 182 and leaves 418 for the value.
    const double labelWidth = std::ceil(TextField::measure(row.label, labelFormat)) + px(LABEL_GAP);
    card.addAt<TextField>(box.left(), box.top(), labelWidth, box.height(), row.label, labelFormat);
    card.addAt<TextField>(box.left() + labelWidth, box.top(), box.width() - labelWidth, box.height(),
                          row.value,
                          textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, 0x000000, ALIGN_RIGHT),
                          TextField::Overflow::Elide);
}

std::unique_ptr<DisplayObject> drawCard(int width, int height, const std::vector<Row>& rows)
{
    auto card =
        std::make_unique<RoundedRectangle>(width, height, px(Config::CORNER_RADIUS), Config::DEFAULT_WHITE);
    // `rows` must not be empty, as its size is the divisor. The division drops the remainder: 350
    // / 3 gives rows of 116, at 0, 116 and 232, with 2 pixels left at the bottom.
    QRect box(px(INSET), 0, width - 2 * px(INSET), height / int(rows.size()));
    for (const Row& row : rows) {
        drawRow(*card, box, row);
        box.translate(0, box.height());
    }
    return card;
}

} // namespace

ProfileItem::ProfileItem(int width, int height, const QString& staffID, const QString& jobTitle,
                         const QString& email)
    : RenderSprite(drawCard(width, height, {{"STAFF ID:", staffID}, {"JOB:", jobTitle}, {"EMAIL:", email}}))
{}

} // namespace velmora
