#pragma once

#include "platform/display/DisplayObject.h"

namespace velmora {

class Shape;
class TextField;

/// The kit's rounded button. It fires when a touch that began on it ends on it.
class PushButton : public DisplayObject
{
public:
    PushButton(double width, double height, const QString& label, Callback pressed);

    /// A prominent button is filled with the accent colour: the one that Enter presses.
    void setProminent(bool prominent);

private:
    Shape* m_fill;
    TextField* m_label;
};

} // namespace velmora
