#pragma once

#include "ui/RenderSprite.h"

#include <QRgb>

namespace velmora {

/// The framed backdrop of a text input, with an icon at its left. The input goes over the rest of it.
class InputFieldItem : public RenderSprite
{
public:
    InputFieldItem(int width, int height, const QString& iconFilename, int iconAreaWidth, QRgb iconColour);
};

} // namespace velmora
