#pragma once

#include "platform/display/DisplayObject.h"

namespace velmora {

class TextField;
struct SlotLayout;

/// Tells what a spin has won, in the middle of the landscape area.
class PrizePopup : public DisplayObject
{
public:
    PrizePopup(const SlotLayout& layout, QRgb fontColour, Callback okayTouched);

    void setText(const QString& text);

private:
    TextField* m_text = nullptr;
};

} // namespace velmora
