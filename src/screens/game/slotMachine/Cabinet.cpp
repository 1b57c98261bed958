#include "screens/game/slotMachine/Cabinet.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace velmora {

namespace {

/// One round of the symbols, with enough of the rounds before and after to fill a window three symbols high.
constexpr std::array STRIP{5, 0, 1, 2, 3, 4, 5, 0, 1};
/// How many symbol heights the middle of the round's first symbol lies below the top of the strip.
constexpr double LEAD = 1.5;

} // namespace

Cabinet::Cabinet(const SlotLayout& layout, QRgb reelBackgroundColour)
    : DisplayObject(layout.machine.width(), layout.machine.height())
{
    setPosition(layout.machine.topLeft());
    const QRectF& back = layout.reelBackground;
    addAt<Quad>(back.x(), back.y(), back.width(), back.height(), reelBackgroundColour);
    for (const QPointF origin : layout.reels)
        addReel(layout, origin);

    m_slotMachineImgUp = &add<Image>(layout.pictures.leverUp);
    m_slotMachineImgUp->setSize(size());
    m_slotMachineImgDown = &add<Image>(layout.pictures.leverDown);
    m_slotMachineImgDown->setSize(size());
}

void Cabinet::addReel(const SlotLayout& layout, QPointF origin)
{
    // Everything lies on whole pixels, or the symbols would blur.
    const double side = layout.reelIconHeight;
    const double centreLine = std::round(layout.reelWindow.height() / 2);
    auto& window = addAt<Mask>(origin.x(), origin.y() - centreLine, std::ceil(layout.reelWindow.width()),
                               std::ceil(layout.reelWindow.height()));
    auto& strip = window.add<DisplayObject>();
    strip.setObjectName("reelsHolder");
    double top = centreLine - std::round(LEAD * side);
    for (const int symbol : STRIP) {
        strip.addAt<Image>(0, top, layout.pictures.symbols[symbol]).setSize({side, side});
        top += side;
    }
    m_strips.push_back(&strip);
}

void Cabinet::showReels(const SlotPlay::PerReel& offsets)
{
    for (std::size_t index = 0; index < offsets.size(); ++index)
        m_strips[index]->setY(-offsets[index]);
}

void Cabinet::showLever(bool down)
{
    m_slotMachineImgUp->setVisible(!down);
    m_slotMachineImgDown->setVisible(down);
}

} // namespace velmora
