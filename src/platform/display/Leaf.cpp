/*
 * Turns what an object paints into scene-graph nodes. A change only schedules work: polishing
 * renders the tiles, then the paint-node step builds nodes from them. The tiles are kept, so nodes
 * can be rebuilt without painting again.
 */
#include "platform/display/Leaf.h"

#include "platform/display/Canvas.h"
#include "platform/display/ImageNode.h"

namespace velmora {

Leaf::Leaf(double width, double height)
    : DisplayObject(width, height)
{
    setFlag(ItemHasContents);
    // The base constructor set the size before `geometryChange` could reach this class. `render`
    // runs later, once the derived object is complete.
    invalidate();
}

void Leaf::invalidate()
{
    polish();
    update();
}

std::vector<Leaf::Tile> Leaf::render() const
{
    constexpr int STRIP_HEIGHT = 2048;
    const QRect area = paintedArea().toAlignedRect();
    std::vector<Tile> tiles;
    for (int top = 0; top < area.height(); top += STRIP_HEIGHT) {
        const QRect strip(area.x(), area.y() + top, area.width(),
                          std::min(STRIP_HEIGHT, area.height() - top));
        const QImage image = paintImage(strip, [this](QPainter& painter) { paint(painter); });
        // The image is rounded up to whole pixels: at density 1.5 a width of 101 takes 152, shown
        // over 101.33 and so not squeezed.
        tiles.push_back({image, QRectF(strip.topLeft(), image.deviceIndependentSize())});
    }
    return tiles;
}

void Leaf::geometryChange(const QRectF& now, const QRectF& before)
{
    DisplayObject::geometryChange(now, before);
    if (now.size() != before.size())
        invalidate();
}

void Leaf::updatePolish()
{
    m_tiles = render();
}

QSGNode* Leaf::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // The old node goes last, so that a texture which both use is not uploaded again.
    auto* root = new QSGNode;
    for (const Tile& tile : m_tiles) {
        if (!tile.image.isNull())
            root->appendChildNode(new ImageNode(*window(), tile.image, tile.area));
    }
    delete old;
    return root;
}

} // namespace velmora
