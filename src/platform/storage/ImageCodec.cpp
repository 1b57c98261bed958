#include "platform/storage/ImageCodec.h"

#include "platform/storage/PictureBytes.h"

#include <QBuffer>
#include <QImageReader>

namespace velmora {

namespace {

constexpr int LONGEST_SIDE = 16384;
/// 128 MB once decoded.
constexpr qint64 MOST_PIXELS = qint64{8192} * 4096;

/// Empty for any other kind, or for a picture that was cut short, so that no decoder ever sees the bytes:
/// libpng would say so on standard error, whatever the caller does about it, and the JPEG decoder would fill
/// in what is missing.
QByteArray formatOf(const QByteArray& bytes)
{
    if (isWholePng(bytes))
        return "png";
    return isWholeJpeg(bytes) ? "jpeg" : "";
}

bool canHold(QSize size)
{
    return !size.isEmpty() && std::max(size.width(), size.height()) <= LONGEST_SIDE
           && qint64{size.width()} * size.height() <= MOST_PIXELS;
}

QSize reducedToCover(QSize size, QSize cover)
{
    if (cover.isEmpty() || cover.width() >= size.width() || cover.height() >= size.height())
        return size;
    return size.scaled(cover, Qt::KeepAspectRatioByExpanding);
}

QByteArray encode(const QImage& image, const char* format, int quality)
{
    QBuffer buffer;
    return image.save(&buffer, format, quality) ? buffer.data() : QByteArray();
}

} // namespace

QImage decodeImage(const QByteArray& bytes, QSize cover)
{
    const QByteArray format = formatOf(bytes);
    if (format.isEmpty())
        return {};

    QBuffer buffer;
    buffer.setData(format == "png" ? withoutColourProfile(bytes) : bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    if (!canHold(reader.size()))
        return {};

    // A JPEG shrinks while it is decoded, before it is turned upright.
    if (format == "jpeg") {
        const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
        reader.setScaledSize(reducedToCover(reader.size(), turned ? cover.transposed() : cover));
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    const QSize size = reducedToCover(image.size(), cover);
    if (size == image.size())
        return compact(std::move(image));
    return compact(drawable(std::move(image)).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

std::optional<PngPixels> decodePngWithoutQt(std::span<const std::byte> bytes)
{
    return decodePng(bytes, {.longestSide = LONGEST_SIDE, .mostPixels = MOST_PIXELS});
}

QImage imageOf(std::optional<PngPixels> decoded)
{
    if (!decoded)
        return {};
    auto* pixels = new std::vector<std::uint32_t>(std::move(decoded->pixels));
    const QImage image(
        reinterpret_cast<uchar*>(pixels->data()), decoded->width, decoded->height,
        decoded->width * qsizetype{sizeof(std::uint32_t)},
        decoded->opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied,
        [](void* held) { delete static_cast<std::vector<std::uint32_t>*>(held); }, pixels);
    return compact(image);
}

QImage drawable(QImage image)
{
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

QImage compact(QImage image)
{
    if (image.format() == QImage::Format_Indexed8)
        return image;
    if (image.hasAlphaChannel())
        return drawable(std::move(image));
    image.convertTo(QImage::Format_RGB888);
    return image;
}

bool isCompact(const QImage& image)
{
    return image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_RGB888;
}

QByteArray encodePng(const QImage& image)
{
    // Qt maps this quality to zlib's fastest level that still compresses.
    constexpr int FAST_QUALITY = 85;
    return encode(image, "png", FAST_QUALITY);
}

QByteArray encodeJpeg(const QImage& image, int quality)
{
    return encode(image, "jpeg", quality);
}

} // namespace velmora
