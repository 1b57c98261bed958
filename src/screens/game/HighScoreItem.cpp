#include "screens/game/HighScoreItem.h"

#include "platform/core/Numbers.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "ui/Design.h"
#include "ui/HeaderMenu.h"

namespace velmora {

namespace {

constexpr double POSITION_SHARE = 0.175;
constexpr double NAME_SHARE = 0.65;

TextFormat rowFormat(bool isUserEntry, Qt::Alignment side = Qt::AlignLeft)
{
    return textFormat(isUserEntry ? Font::Bold : Font::Regular, Config::DEFAULT_FONT_SMALL,
                      isUserEntry ? Config::DEFAULT_DARK_GREEN : 0x000000, side | Qt::AlignTop);
}

std::unique_ptr<DisplayObject> compose(double width, const HighScore& score)
{
    const HighScoreItem::Columns columns(width);
    const int height = px(HighScoreItem::HEIGHT);
    const TextFormat format = rowFormat(score.isUserEntry);
    auto row = std::make_unique<Quad>(width, height, Config::DEFAULT_WHITE);

    const auto addLine = [&](int top, const QString& text) {
        // Every row is measured in bold, so a name is cut at the same letter in both styles.
        const QString cropped = BackStrip::cropCopy(text, toInt(columns.name), rowFormat(true));
        row->addAt<TextField>(columns.position, top, columns.name + 1, height / 2, cropped, format);
    };
    row->add<TextField>(columns.position, height, score.position, format, TextField::Overflow::Shrink);
    addLine(0, score.name);
    addLine(height / 2, score.retailer);
    // With room for one line only, a long score shrinks rather than break at a comma.
    row->addAt<TextField>(width - columns.points, 0, columns.points, height / 2, score.points,
                          rowFormat(score.isUserEntry, Qt::AlignRight), TextField::Overflow::Shrink);
    return row;
}

} // namespace

HighScoreItem::Columns::Columns(double rowWidth)
    : position(std::floor(rowWidth * POSITION_SHARE))
    , name(std::floor(rowWidth * NAME_SHARE))
    , points(rowWidth - position - name)
{}

HighScoreItem::HighScoreItem(double width, const HighScore& score)
    : RenderSprite(compose(width, score))
{}

} // namespace velmora
