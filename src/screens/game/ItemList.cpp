#include "screens/game/ItemList.h"

#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr int ROW_HEIGHT = 135;
constexpr int PICTURE_WIDTH = 100;
constexpr int TEXT_GAP = 30;

std::unique_ptr<DisplayObject> compose(double width, std::span<const PrizeItem> prizes)
{
    auto list = std::make_unique<DisplayObject>();
    QRectF cell(px(Config::DEFAULT_PADDING), 0, px(PICTURE_WIDTH), px(ROW_HEIGHT));
    const double textLeft = cell.right() + px(TEXT_GAP);
    for (const PrizeItem& prize : prizes) {
        list->add<Image>(brandPicture(prize.filename)).scaleToWidth(cell.width()).centreIn(cell);
        list->addAt<TextField>(textLeft, cell.top(), width - textLeft, cell.height(), prize.copy,
                               textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, 0x000000, ALIGN_LEFT));
        cell.translate(0, cell.height());
    }
    list->setSize({width, cell.top()});
    return list;
}

} // namespace

ItemList::ItemList(double width, std::span<const PrizeItem> prizes)
    : RenderSprite(compose(width, prizes))
{}

} // namespace velmora
