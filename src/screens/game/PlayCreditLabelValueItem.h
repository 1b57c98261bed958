#pragma once

#include "platform/display/DisplayObject.h"

#include <QRgb>

namespace velmora {

class TextField;

/// A framed tile with a label over a count, which reads "-" until it is set.
class PlayCreditLabelValueItem : public DisplayObject
{
public:
    PlayCreditLabelValueItem(double width, double height, QRgb labelFontColour, QRgb valueFontColour,
                             const QString& label);

    void setValue(const QString& value);

private:
    TextField* m_value;
};

} // namespace velmora
