#pragma once

#include "platform/display/Leaf.h"
#include "platform/display/Texture.h"

namespace velmora {

/// Shows a texture stretched over its rectangle, which starts at the texture's size. Give it its size with
/// `setSize` or the two scaling functions, which resample it once; `setScale` is for animation.
/// A null texture draws nothing and has no size.
class Image : public Leaf
{
public:
    explicit Image(Texture texture, QRgb tint = Texture::NO_TINT);

    /// Shows another texture in the same rectangle.
    void setTexture(Texture texture);
    void setTint(QRgb tint);
    [[nodiscard]] const Texture& texture() const { return m_texture; }

    /// These keep the texture's proportions, rounding the other side to whole pixels.
    Image& scaleToWidth(double width);
    Image& scaleToHeight(double height);

    void paint(QPainter& painter) const override;

private:
    [[nodiscard]] std::vector<Tile> render() const override;

    Texture m_texture;
    QRgb m_tint;
};

} // namespace velmora
