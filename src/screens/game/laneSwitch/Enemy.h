#pragma once

#include <QRectF>

namespace velmora {

/// One car of the traffic, in stage pixels.
struct Enemy {
    enum Type { TYPE_1, TYPE_2, TYPE_3, TYPE_4 };

    int type = TYPE_1;
    double speed = 0; ///< Downwards, for each step.
    QPointF centre;
    QSizeF size;

    [[nodiscard]] QRectF box() const { return {centre - QPointF(size.width(), size.height()) / 2, size}; }
};

} // namespace velmora
