#include "platform/display/Texture.h"

#include "platform/core/Numbers.h"
#include "platform/display/Canvas.h"
#include "platform/storage/ImageCodec.h"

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

    QImage image;
    /// Apart from the image's, which may hold fewer pixels.
    QSizeF size;
    std::deque<Rendition> renditions;
};

Texture::Texture(QImage image)
{
    if (image.isNull())
        return;
    if (!isCompact(image))
        image = drawable(std::move(image));
    const QSizeF size = image.deviceIndependentSize();
    m_data = std::make_shared<Data>(Data{.image = std::move(image), .size = size});
}

QSizeF Texture::size() const
{
    return m_data ? m_data->size : QSizeF(0, 0);
}

QSize Texture::pixels() const
{
    return m_data ? m_data->image.size() : QSize(0, 0);
}

Texture Texture::frame(const QRect& area) const
{
    if (!m_data || area.isEmpty() || !m_data->image.rect().contains(area))
        return {};
    if (isCompact(m_data->image))
        return Texture(m_data->image.copy(area));
    auto* const sheet = new QImage(m_data->image);
    const uchar* corner = sheet->constScanLine(area.y()) + area.x() * sizeof(QRgb);
    const auto release = [](void* held) { delete static_cast<QImage*>(held); };
    return Texture(
        QImage(corner, area.width(), area.height(), sheet->bytesPerLine(), sheet->format(), release, sheet));
}

Texture Texture::reducedTo(QSize pixels) const
{
    if (!m_data)
        return {};
    const QImage& source = m_data->image;
    pixels = pixels.expandedTo({1, 1}).boundedTo(source.size());
    // Scaling a palette picture spends four bytes on each pixel that it keeps.
    const qsizetype bytesPerPixel = source.format() == QImage::Format_RGB888 ? 3 : 4;
    if (qsizetype{pixels.width()} * pixels.height() * bytesPerPixel >= source.sizeInBytes())
        return *this;

    // A frame kept whole is copied out of its sheet, which can then go.
    QImage scaled = pixels == source.size()
                        ? drawable(source).copy()
                        : drawable(source).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Texture reduced;
    reduced.m_data = std::make_shared<Data>(
        Data{.image = isCompact(source) ? compact(std::move(scaled)) : std::move(scaled), .size = size()});
    return reduced;
}

void Texture::takePixelsOf(const Texture& smaller)
{
    if (m_data && smaller.m_data && smaller.m_data != m_data)
        m_data->image = smaller.m_data->image;
}

QImage Texture::rendition(QSizeF size, QRgb tint) const
{
    if (!m_data)
        return {};
    const QImage& source = m_data->image;
    size *= pixelDensity();
    const QSize pixels =
        QSize(toInt(size.width() + 0.5), toInt(size.height() + 0.5)).boundedTo(source.size());
    tint &= RGB_MASK;
    if (pixels.isEmpty())
        return {};
    if (pixels == source.size() && tint == NO_TINT && !isCompact(source))
        return source;

    auto& renditions = m_data->renditions;
    for (const auto& kept : renditions) {
        if (kept.image.size() == pixels && kept.tint == tint)
            return kept.image;
    }
    if (renditions.size() == KEPT_RENDITIONS)
        renditions.pop_front();
    const QImage scaled = drawable(source).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    renditions.push_back({tint, tint == NO_TINT ? scaled : tinted(scaled, tint)});
    return renditions.back().image;
}

} // namespace velmora
