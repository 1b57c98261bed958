#pragma once

// PNG and JPEG. These functions may be called from any thread.

#include "platform/png/PngPixels.h"

#include <QImage>

namespace velmora {

/// A null image if the bytes are no whole PNG or JPEG, or the picture is too large to hold. With `cover`, a
/// larger picture is scaled down as far as it still covers that size. The result is `compact`.
[[nodiscard]] QImage decodeImage(const QByteArray& bytes, QSize cover = {});

/// Decodes an 8-bit PNG without Qt, within the limits of `decodeImage`. It may run on a thread that starts
/// before the application object exists; `imageOf` then gives the pixels that `decodeImage` would give.
[[nodiscard]] std::optional<PngPixels> decodePngWithoutQt(std::span<const std::byte> bytes);

/// A null image for none. The pixels are taken over, not copied.
[[nodiscard]] QImage imageOf(std::optional<PngPixels> decoded);

/// The picture in ARGB32_Premultiplied or RGB32, the formats that Qt scales and draws fastest.
[[nodiscard]] QImage drawable(QImage image);

/// The picture in the least memory that loses nothing: its palette, three bytes a pixel if it is opaque, or
/// else `drawable`. Pictures wait in this form until they are shown.
[[nodiscard]] QImage compact(QImage image);

[[nodiscard]] bool isCompact(const QImage& image);

/// Compresses for speed rather than size.
[[nodiscard]] QByteArray encodePng(const QImage& image);

[[nodiscard]] QByteArray encodeJpeg(const QImage& image, int quality = 100);

} // namespace velmora
