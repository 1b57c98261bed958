/*
 * Fills a rectangle with one colour or a blend of four. A blend becomes a small image that is
 * stretched over the rectangle when shown. A single colour needs no image: `render` then returns
 * no tiles, and `updatePaintNode` takes the lack of child nodes as its cue to add a plain
 * rectangle.
 */
#include "platform/display/Quad.h"

#include "platform/core/Numbers.h"
#include "platform/display/Canvas.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRectangleNode>

namespace velmora {

namespace {

QRgb mix(QRgb from, QRgb to, int step, int steps)
{
    // A single step has no distance to divide by and gives `from`. Step 1 of 3 is halfway: 0 to
    // 255 gives 128.
    const double share = steps > 1 ? step / (steps - 1.0) : 0;
    const auto channel = [&](int (*read)(QRgb)) { return qRound(std::lerp(read(from), read(to), share)); };
    return qRgb(channel(qRed), channel(qGreen), channel(qBlue));
}

/// More steps than a channel has values would show nothing more.
int stepsAlong(double length)
{
    // At least two, so that both end colours appear.
    return std::clamp(toInt(length), 2, 256);
}

} // namespace

Quad::Quad(double width, double height, QRgb colour)
    : Quad(width, height, colour, colour)
{}

Quad::Quad(double width, double height, QRgb top, QRgb bottom)
    : Leaf(width, height)
    , m_corners{top, top, bottom, bottom}
{}

void Quad::setColour(QRgb colour)
{
    setCorners({colour, colour, colour, colour});
}

void Quad::setCorners(const Corners& corners)
{
    m_corners = corners;
    invalidate();
}

bool Quad::changesAcross() const
{
    return m_corners.topLeft != m_corners.topRight || m_corners.bottomLeft != m_corners.bottomRight;
}

bool Quad::changesDown() const
{
    return m_corners.topLeft != m_corners.bottomLeft || m_corners.topRight != m_corners.bottomRight;
}

QImage Quad::blend() const
{
    // A direction without change needs one pixel: a vertical gradient 300 by 400 makes an image of
    // 1 by 256.
    QImage image(changesAcross() ? stepsAlong(width()) : 1, changesDown() ? stepsAlong(height()) : 1,
                 QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // The two sides are blended downwards first, then each row across between them.
        const QRgb left = mix(m_corners.topLeft, m_corners.bottomLeft, y, image.height());
        const QRgb right = mix(m_corners.topRight, m_corners.bottomRight, y, image.height());
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, mix(left, right, x, image.width()));
    }
    return image;
}

void Quad::paint(QPainter& painter) const
{
    if (changesAcross() || changesDown())
        painter.drawImage(boundingRect(), blend());
    else
        painter.fillRect(boundingRect(), opaque(m_corners.topLeft));
}

std::vector<Leaf::Tile> Quad::render() const
{
    if (changesAcross() || changesDown())
        return {{blend(), boundingRect()}};
    return {};
}

QSGNode* Quad::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data)
{
    // This deletes `old`, which must not be used afterwards.
    QSGNode* root = Leaf::updatePaintNode(old, data);
    if (root->childCount() == 0 && !size().isEmpty()) {
        QSGRectangleNode* plain = window()->createRectangleNode();
        plain->setRect(boundingRect());
        plain->setColor(opaque(m_corners.topLeft));
        root->appendChildNode(plain);
    }
    return root;
}

} // namespace velmora
