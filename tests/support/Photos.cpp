/*
 * Encodes two pictures of noise, a full one and one an eighth of its width and height, and splices
 * the small one into the other's bytes as an EXIF segment.
 */
#include "support/Photos.h"

#include "platform/storage/ImageCodec.h"

#include <QBuffer>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtEndian>

namespace velmora {

namespace {

QImage noise(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // The fixed seed gives the same pixels on every call for a given size.
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xff000000U);
    }
    return image;
}

QByteArray jpeg(const QImage& image, bool progressive)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return buffer.data();
}

} // namespace

QByteArray photoWithThumbnail(QSize size, bool progressive)
{
    // An EXIF block: its name, then a little-endian TIFF header whose first directory is empty and last.
    QByteArray exif("Exif\0\0II*\0\x08\0\0\0\0\0\0\0\0\0", 20);
    exif += encodeJpeg(noise(size / 8));
    QByteArray length(2, '\0');
    // A segment's length counts its own two bytes but not the marker. Being 16 bits wide, it
    // limits the EXIF block to 65533 bytes.
    qToBigEndian<quint16>(quint16(exif.size() + 2), length.data());
    const QByteArray picture = jpeg(noise(size), progressive);
    // The first two bytes are the start-of-image marker, which must stay in front.
    return picture.first(2) + "\xff\xe1" + length + exif + picture.sliced(2);
}

} // namespace velmora
