#pragma once

#include "platform/display/DisplayObject.h"

#include <QImage>

namespace velmora {

/// A display object that draws something and takes the touches on its rectangle, whatever its opacity.
/// It is rendered into images when it changes, and keeps them to refill the GPU after a lost context.
class Leaf : public DisplayObject
{
public:
    [[nodiscard]] bool takesTouches() const override { return true; }

protected:
    /// An image and the rectangle over which it is stretched.
    struct Tile {
        QImage image;
        QRectF area;
    };

    Leaf(double width, double height);

    /// Asks for `render` before the next frame. A change of size does so by itself.
    void invalidate();

    /// By default, what `paint` draws inside `paintedArea`, in strips that any GPU can hold.
    [[nodiscard]] virtual std::vector<Tile> render() const;
    [[nodiscard]] virtual QRectF paintedArea() const { return boundingRect(); }

    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    std::vector<Tile> m_tiles;
};

} // namespace velmora
