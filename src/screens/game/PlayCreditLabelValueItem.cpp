#include "screens/game/PlayCreditLabelValueItem.h"

#include "platform/display/Quad.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "ui/Design.h"
#include "ui/RenderSprite.h"

namespace velmora {

namespace {

constexpr int BAR_HEIGHT = 10;

} // namespace

PlayCreditLabelValueItem::PlayCreditLabelValueItem(double width, double height, QRgb labelFontColour,
                                                   QRgb valueFontColour, const QString& label)
    : DisplayObject(width, height)
{
    const int radius = px(Config::CORNER_RADIUS);
    const int border = px(Config::DEFAULT_OUTLINE_WEIGHT);
    const double half = std::floor(height / 2);

    auto frame = std::make_unique<RoundedRectangle>(width, height, radius, Config::DEFAULT_LIGHT_GREY);
    frame->addAt<RoundedRectangle>(border, border, width - 2 * border, height - 2 * border, radius,
                                   Config::DEFAULT_WHITE);
    frame->add<TextField>(width, half, label,
                          textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, labelFontColour,
                                     Qt::AlignHCenter | Qt::AlignBottom));
    frame->addAt<Quad>(0, height - px(BAR_HEIGHT), width, px(BAR_HEIGHT), valueFontColour);
    add<RenderSprite>(std::move(frame));

    m_value = &addAt<TextField>(
        0, half, width, half, "-",
        textFormat(Font::Bold, Config::DEFAULT_FONT_LARGE, valueFontColour, Qt::AlignHCenter | Qt::AlignTop),
        TextField::Overflow::Shrink);
}

void PlayCreditLabelValueItem::setValue(const QString& value)
{
    m_value->setText(value);
}

} // namespace velmora
