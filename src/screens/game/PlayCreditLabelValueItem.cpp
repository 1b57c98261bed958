#include "screens/game/PlayCreditLabelValueItem.h"

#include "platform/text/TextField.h"
#include "ui/Design.h"
#include "ui/OutlinedCard.h"
#include "ui/RenderSprite.h"

namespace velmora {

namespace {

constexpr int BAR_HEIGHT = 10;

} // namespace

PlayCreditLabelValueItem::PlayCreditLabelValueItem(double width, double height, QRgb labelFontColour,
                                                   QRgb valueFontColour, const QString& label)
    : DisplayObject(width, height)
{
    const double half = std::floor(height / 2);

    auto frame = std::make_unique<OutlinedCard>(width, height);
    frame->add<TextField>(width, half, label,
                          textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, labelFontColour,
                                     Qt::AlignHCenter | Qt::AlignBottom));
    frame->underline(valueFontColour, BAR_HEIGHT);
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
