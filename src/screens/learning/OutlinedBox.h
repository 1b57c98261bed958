#pragma once

#include "platform/display/Shape.h"

namespace velmora {

/// A white box with round corners and a light grey outline.
class OutlinedBox : public RoundedRectangle
{
public:
    OutlinedBox(int width, int height);
};

/// A line along the bottom edge of an `OutlinedBox` of this size and origin, following its corners.
class BoxUnderline : public Shape
{
public:
    BoxUnderline(int boxWidth, int boxHeight, QRgb colour);
};

} // namespace velmora
