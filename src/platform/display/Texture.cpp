/*
 * Keeps a picture's pixels, plain or packed, in one block that all copies of a Texture share, and
 * makes from them the scaled and tinted images to show. A rendition is the plain image itself
 * where nothing has to change, or else comes from a short list of earlier results. Only when
 * neither serves is the source fetched, which unpacks a packed picture.
 */
#include "platform/display/Texture.h"

#include "platform/core/Numbers.h"
#include "platform/display/Canvas.h"
#include "platform/storage/ImageCodec.h"
#include "platform/storage/PackedImage.h"

#include <deque>

namespace velmora {

namespace {

constexpr std::size_t KEPT_RENDITIONS = 6;

QImage tinted(const QImage& source, QRgb tint)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* const row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::transform(row, row + image.width(), row, [tint](QRgb pixel) {
            // The colours are premultiplied, so a factor of at most 1 keeps them within alpha,
            // which stays as it is. A red of 200 under a tint red of 128 becomes 200 * 128 / 255 =
            // 100.
            return qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                         qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel));
        });
    }
    return image;
}

} // namespace

struct Texture::Data {
    struct Rendition {
        QRgb tint;
        QImage image;
    };

    /// All its pixels: the image, or once it is packed, the packed image in its place.
    [[nodiscard]] QSize pixels() const { return image.isNull() ? packed.size() : image.size(); }
    [[nodiscard]] QImage source() const { return image.isNull() ? packed.unpacked() : image; }

    QImage image;
    PackedImage packed;
    /// Apart from the image's pixels, which may lie at another density.
    QSizeF size;
    std::deque<Rendition> renditions;
};

Texture::Texture(QImage image)
{
    if (image.isNull())
        return;
    if (!isCompact(image))
        image = drawable(std::move(image));
    // Read before the image is moved away. An image of 200 by 100 pixels with a device pixel ratio
    // of 2 has a size of 100 by 50.
    const QSizeF size = image.deviceIndependentSize();
    m_data = std::make_shared<Data>(Data{.image = std::move(image), .size = size});
}

QSizeF Texture::size() const
{
    return m_data ? m_data->size : QSizeF(0, 0);
}

Texture Texture::frame(const QRect& area) const
{
    if (!m_data || area.isEmpty() || !QRect(QPoint(), m_data->pixels()).contains(area))
        return {};
    const QImage source = m_data->source();
    if (isCompact(source))
        return Texture(source.copy(area));
    // A QImage made over foreign bytes does not own them. This heap copy shares the sheet's pixels
    // and keeps them alive until the release function deletes it, so even a small frame holds the
    // whole sheet in memory.
    auto* const sheet = new QImage(source);
    const uchar* corner = sheet->constScanLine(area.y()) + area.x() * sizeof(QRgb);
    const auto release = [](void* held) { delete static_cast<QImage*>(held); };
    return Texture(
        QImage(corner, area.width(), area.height(), sheet->bytesPerLine(), sheet->format(), release, sheet));
}

Texture Texture::packed() const
{
    if (!m_data)
        return {};
    Texture packed;
    packed.m_data = std::make_shared<Data>(
        Data{.packed = m_data->image.isNull() ? m_data->packed : PackedImage(m_data->image), .size = size()});
    return packed;
}

bool Texture::isPacked() const
{
    return m_data && m_data->image.isNull();
}

void Texture::takePixelsOf(const Texture& same)
{
    if (!m_data || !same.m_data || same.m_data == m_data)
        return;
    // Writing into the shared block, rather than replacing m_data, is what reaches the copies and
    // keeps them equal to this one. The size is left alone.
    m_data->image = same.m_data->image;
    m_data->packed = same.m_data->packed;
}

QImage Texture::rendition(QSizeF size, QRgb tint) const
{
    if (!m_data)
        return {};
    const QSize all = m_data->pixels();
    size *= pixelDensity();
    // Each axis is cut back to the picture's own pixels, so nothing is scaled up: 300 by 80 pixels
    // asked of a picture of 200 by 100 give 200 by 80. Larger requests thus share one rendition.
    const QSize pixels = QSize(toInt(size.width() + 0.5), toInt(size.height() + 0.5)).boundedTo(all);
    tint &= RGB_MASK;
    if (pixels.isEmpty())
        return {};
    const QImage& image = m_data->image;
    // A packed or compact picture goes through the list below even at full size and without a
    // tint.
    if (pixels == all && tint == NO_TINT && !image.isNull() && !isCompact(image))
        return image;

    auto& renditions = m_data->renditions;
    for (const auto& kept : renditions) {
        if (kept.image.size() == pixels && kept.tint == tint)
            return kept.image;
    }
    // The rendition made first goes first; being found above does not renew it.
    if (renditions.size() == KEPT_RENDITIONS)
        renditions.pop_front();
    const QImage source = drawable(m_data->source());
    const QImage scaled =
        pixels == all ? source : source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    renditions.push_back({tint, tint == NO_TINT ? scaled : tinted(scaled, tint)});
    return renditions.back().image;
}

} // namespace velmora
