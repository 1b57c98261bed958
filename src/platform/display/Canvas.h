#pragma once

#include <QImage>
#include <QRectF>

#include <functional>

class QPainter;

namespace velmora {

class DisplayObject;

/// Device pixels for each stage pixel.
[[nodiscard]] double pixelDensity();

/// The colour 0xRRGGBB, opaque whatever its top byte holds.
[[nodiscard]] inline QColor opaque(QRgb colour)
{
    return QColor::fromRgb(colour);
}

/// A picture of `area`, at the screen's density, of what `paint` draws. Null for an empty or absurd area.
[[nodiscard]] QImage paintImage(const QRectF& area, const std::function<void(QPainter&)>& paint);

/// A picture of `area` of an object with its visible descendants, in the object's own coordinates.
/// It is made at once and without the GPU; text inputs and web views are left out.
[[nodiscard]] QImage flatten(const DisplayObject& object, const QRectF& area);

/// The colour that `object` and its descendants show at a point, as 0xRRGGBB.
[[nodiscard]] QRgb colourAt(const DisplayObject& object, QPointF point);

} // namespace velmora
