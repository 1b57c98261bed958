/*
 * Shows a texture as a single image made for the object's present size and tint, for the scene
 * graph and for painted pictures alike.
 */
#include "platform/display/Image.h"

#include <QPainter>

#include <cmath>

namespace velmora {

// The size is read before the texture is moved from, because a base is initialised before the
// members.
Image::Image(Texture texture, QRgb tint)
    : Leaf(texture.width(), texture.height())
    , m_texture(std::move(texture))
    , m_tint(tint)
{}

void Image::setTexture(Texture texture)
{
    m_texture = std::move(texture);
    invalidate();
}

void Image::setTint(QRgb tint)
{
    m_tint = tint;
    invalidate();
}

Image& Image::scaleToWidth(double width)
{
    // A null texture would divide by zero. One of 30 by 20 scaled to width 50 becomes 33 high.
    if (!m_texture.isNull())
        setSize({width, std::round(width * m_texture.height() / m_texture.width())});
    return *this;
}

Image& Image::scaleToHeight(double height)
{
    if (!m_texture.isNull())
        setSize({std::round(height * m_texture.width() / m_texture.height()), height});
    return *this;
}

void Image::paint(QPainter& painter) const
{
    const QImage image = m_texture.rendition(size(), m_tint);
    painter.drawImage(boundingRect(), image, image.rect());
}

std::vector<Leaf::Tile> Image::render() const
{
    return {{m_texture.rendition(size(), m_tint), boundingRect()}};
}

} // namespace velmora
