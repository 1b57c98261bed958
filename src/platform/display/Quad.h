#pragma once

#include "platform/display/Leaf.h"

namespace velmora {

/// A rectangle in one colour (0xRRGGBB), or blended between the colours of its corners.
class Quad : public Leaf
{
public:
    struct Corners {
        QRgb topLeft;
        QRgb topRight;
        QRgb bottomLeft;
        QRgb bottomRight;
    };

    Quad(double width, double height, QRgb colour);
    /// A vertical gradient.
    Quad(double width, double height, QRgb top, QRgb bottom);

    void setColour(QRgb colour);
    void setCorners(const Corners& corners);

    void paint(QPainter& painter) const override;

private:
    [[nodiscard]] bool changesAcross() const;
    [[nodiscard]] bool changesDown() const;
    [[nodiscard]] QImage blend() const;
    [[nodiscard]] std::vector<Tile> render() const override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

    Corners m_corners;
};

} // namespace velmora
