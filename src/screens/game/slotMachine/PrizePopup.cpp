/*
 * Lays out the popup's picture, its button and a text that can be replaced for each spin. Touching
 * the button runs the callback given at construction.
 */
#include "screens/game/slotMachine/PrizePopup.h"

#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "screens/game/slotMachine/SlotLayout.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr int TEXT_MARGIN = 100;
constexpr int FONT_SIZE = 20;         // times the device scale
constexpr double BUTTON_CENTRE = 0.8; // of the popup's height

} // namespace

PrizePopup::PrizePopup(const SlotLayout& layout, QRgb fontColour, Callback okayTouched)
    : DisplayObject(layout.popup.width(), layout.popup.height())
{
    centreIn({QPointF(), layout.area});
    add<Image>(layout.pictures.popup).setSize(size());

    auto& okayButton = add<Image>(layout.pictures.okayButton);
    okayButton.setObjectName("okayButton");
    okayButton.setSize(layout.okayButton);
    // A rectangle without size centres the button on a point: 80% of the way down, which is 194 on
    // a popup 243 high.
    okayButton.centreIn({std::trunc(width() / 2), std::trunc(BUTTON_CENTRE * height()), 0, 0});
    onTouchBegin(okayButton, std::move(okayTouched));

    const TextFormat format{Font::Regular, std::trunc(FONT_SIZE * layout.deviceScale), fontColour};
    m_text = &addAt<TextField>(px(TEXT_MARGIN), 0, std::max(width() - 2 * px(TEXT_MARGIN), 1.0),
                               height() - okayButton.height(), "", format, TextField::Overflow::Shrink);
    // The text lies over the upper half of the button, so it must let touches through.
    m_text->setTouchable(false);
}

void PrizePopup::setText(const QString& text)
{
    m_text->setText(text);
}

} // namespace velmora
