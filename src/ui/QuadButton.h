#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/text/TextFormat.h"

namespace velmora {

class TextField;

/// The app's flat text button, with an optional thin frame. With an `alpha` of 0 only its label shows.
class QuadButton : public Hotspot
{
public:
    QuadButton(double width, double height, QRgb colour, const TextFormat& format, const QString& label,
               Callback callback, bool showOutline = false, QRgb outlineColour = 0x000000, double alpha = 1);

    void updateLabel(const QString& label);

private:
    TextField* m_label;
};

} // namespace velmora
