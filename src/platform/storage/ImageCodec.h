#pragma once

// PNG and JPEG. These functions may be called from any thread.

#include <QImage>

namespace velmora {

/// The picture in ARGB32_Premultiplied or RGB32; a null image if the bytes are no PNG or JPEG, or the picture
/// is too large to hold. With `cover`, a larger picture is scaled down as far as it still covers that size.
[[nodiscard]] QImage decodeImage(const QByteArray& bytes, QSize cover = {});

/// Compresses for speed rather than size.
[[nodiscard]] QByteArray encodePng(const QImage& image);

[[nodiscard]] QByteArray encodeJpeg(const QImage& image, int quality = 100);

} // namespace velmora
