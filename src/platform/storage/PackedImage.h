#pragma once

#include <QImage>

namespace velmora {

/// A picture's pixels compressed without loss, for a picture that is kept long but seldom drawn from. Packing
/// and unpacking may run on any thread.
class PackedImage
{
public:
    PackedImage() = default;
    explicit PackedImage(const QImage& image);

    [[nodiscard]] bool isNull() const { return m_size.isEmpty(); }
    [[nodiscard]] QSize size() const { return m_size; }

    /// The picture as it was packed, pixel for pixel, in the same format; null for none.
    [[nodiscard]] QImage unpacked() const;

private:
    QByteArray m_bytes;
    QSize m_size;
    QImage::Format m_format = QImage::Format_Invalid;
    QList<QRgb> m_colours;
    double m_devicePixelRatio = 1;
};

} // namespace velmora
