/*
 * Draws display objects into images with QPainter, on the calling thread. A colour is read from a
 * one-unit picture, and a picture is a walk down the item tree. Both go through the one function
 * that sizes and prepares the image.
 */
#include "platform/display/Canvas.h"

#include "platform/display/DisplayObject.h"

#include <QGuiApplication>
#include <QPainter>
#include <QtMath>

namespace velmora {

namespace {

// The root's own place, opacity and visibility are not applied; those of each child are, by the
// step that descends to it.
void paintTree(QPainter& painter, const QQuickItem& item)
{
    if (item.clip())
        painter.setClipRect(item.boundingRect(), Qt::IntersectClip);
    if (const auto* object = qobject_cast<const DisplayObject*>(&item))
        object->paint(painter);

    for (const QQuickItem* child : item.childItems()) {
        if (!child->isVisible())
            continue;
        painter.save();
        painter.setTransform(DisplayObject::transformToParent(*child), true);
        painter.setOpacity(painter.opacity() * child->opacity());
        paintTree(painter, *child);
        painter.restore();
    }
}

} // namespace

double pixelDensity()
{
    return qGuiApp->devicePixelRatio();
}

QImage paintImage(const QRectF& area, const std::function<void(QPainter&)>& paint)
{
    constexpr double LONGEST_SIDE = 32767; // QPainter's own limit
    const QSizeF pixels = area.size() * pixelDensity();
    // Written as a negation so that a NaN size is refused too.
    if (!(pixels.width() > 0 && pixels.height() > 0
          && std::max(pixels.width(), pixels.height()) <= LONGEST_SIDE))
        return {};

    QImage image(qCeil(pixels.width()), qCeil(pixels.height()), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelDensity());
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(-area.topLeft());
    paint(painter);
    painter.end();
    return image;
}

QImage flatten(const DisplayObject& object, const QRectF& area)
{
    return paintImage(area, [&](QPainter& painter) { paintTree(painter, object); });
}

QRgb colourAt(const DisplayObject& object, QPointF point)
{
    // At density 2 the picture has 2 by 2 pixels, of which the top left one is read. Where nothing
    // is drawn the result is 0.
    return flatten(object, {point, QSizeF(1, 1)}).pixel(0, 0) & RGB_MASK;
}

} // namespace velmora
