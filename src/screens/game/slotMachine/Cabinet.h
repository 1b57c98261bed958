#pragma once

#include "platform/display/DisplayObject.h"
#include "screens/game/slotMachine/SlotLayout.h"

namespace velmora {

/// The machine itself: three strips of symbols, seen through the windows of its picture.
class Cabinet : public DisplayObject
{
public:
    Cabinet(const SlotLayout& layout, QRgb reelBackgroundColour);

    void showReels(const SlotPlay::PerReel& offsets);
    void showLever(bool down);

private:
    void addReel(const SlotLayout& layout, QPointF origin);

    std::vector<DisplayObject*> m_strips;
    DisplayObject* m_slotMachineImgUp = nullptr;
    DisplayObject* m_slotMachineImgDown = nullptr;
};

} // namespace velmora
