#pragma once

#include "platform/display/Shape.h"

namespace velmora {

/// The white card with a light grey, rounded outline on which fields, rows and tiles are drawn.
class OutlinedCard : public RoundedRectangle
{
public:
    OutlinedCard(double width, double height);

    /// Lays a bar over the bottom edge. `weight` is in design units.
    void underline(QRgb colour, int weight);
};

} // namespace velmora
