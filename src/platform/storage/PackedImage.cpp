#include "platform/storage/PackedImage.h"

namespace velmora {

namespace {

/// Unpacking is what a screen waits for, so speed counts more than size.
constexpr int COMPRESSION_LEVEL = 1;

} // namespace

PackedImage::PackedImage(const QImage& image)
{
    if (image.isNull())
        return;
    // A part of a larger picture has that picture's rows: a copy of its own holds only its pixels.
    const qsizetype ownRow = (qsizetype{image.width()} * image.depth() + 31) / 32 * 4;
    const QImage rows = image.bytesPerLine() == ownRow ? image : image.copy();
    m_bytes = qCompress(rows.constBits(), rows.sizeInBytes(), COMPRESSION_LEVEL);
    m_bytes.squeeze(); // the compressor first asks for the most that it could need
    m_size = rows.size();
    m_format = rows.format();
    m_colours = rows.colorTable();
    m_devicePixelRatio = rows.devicePixelRatio();
}

QImage PackedImage::unpacked() const
{
    if (isNull())
        return {};
    auto* const pixels = new QByteArray(qUncompress(m_bytes));
    QImage image(
        reinterpret_cast<const uchar*>(pixels->constData()), m_size.width(), m_size.height(), m_format,
        [](void* held) { delete static_cast<QByteArray*>(held); }, pixels);
    if (image.sizeInBytes() != pixels->size())
        return {};
    image.setColorTable(m_colours);
    image.setDevicePixelRatio(m_devicePixelRatio);
    return image;
}

} // namespace velmora
