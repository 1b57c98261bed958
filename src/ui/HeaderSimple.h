#pragma once

#include "platform/display/DisplayObject.h"

#include <QRgb>

namespace velmora {

/// A title band with a vertical gradient across the top of the stage, reaching up over the notch.
class HeaderSimple : public DisplayObject
{
public:
    HeaderSimple(const QString& title, QRgb topColour, QRgb bottomColour, QRgb titleColour);
};

} // namespace velmora
