#include "screens/game/PlayPage.h"

#include "platform/text/TextField.h"
#include "ui/IconMasked.h"

namespace velmora {

namespace {

constexpr int WATERMARK_WIDTH = 200;
constexpr int WATERMARK_CUT_RIGHT = 35;
constexpr int WATERMARK_CUT_TOP = 40;
constexpr int END_SPACE = 100;

} // namespace

PlayPage::PlayPage(const QRectF& area, const Heading& heading)
    : ScrollContainer(area.width(), area.height())
{
    setPosition(area.topLeft());
    setObjectName("playPage");
    auto& watermark = content().add<IconMasked>("iconPlay0000", px(WATERMARK_CUT_RIGHT),
                                                px(WATERMARK_CUT_TOP), px(WATERMARK_WIDTH));
    watermark.setX(width() - watermark.width());

    appendText(MARGIN, Config::DEFAULT_TITLE_HEIGHT, heading.title,
               textFormat(Font::Regular, Config::DEFAULT_FONT_LARGE, appConfig().generalMainColour,
                          heading.titleAlign));
    appendText(MARGIN, heading.infoHeight, heading.info,
               textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, 0x000000, ALIGN_TOP_LEFT));
}

void PlayPage::appendText(int gap, int height, const QString& text, const TextFormat& format)
{
    append<TextField>(gap, columnWidth(), px(height), text, format, TextField::Overflow::Shrink);
}

void PlayPage::appendEndSpacer(int gap)
{
    append<DisplayObject>(gap, width(), px(END_SPACE));
}

void PlayPage::place(DisplayObject& object, int gap)
{
    object.moveTo(std::floor((width() - object.width()) / 2), m_bottom + px(gap));
    m_bottom = object.bottomEdge();
}

} // namespace velmora
