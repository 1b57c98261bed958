#pragma once

// Reads the structure of an encoded picture, not its pixels, so that no decoder ever sees bytes that it would
// complain about on standard error or quietly fill in. These functions may be called from any thread.

#include <QByteArray>

namespace velmora {

/// Whether the PNG's chunks run whole from its signature to its closing chunk. What follows that is no harm.
[[nodiscard]] bool isWholePng(QByteArrayView bytes);

/// Whether the JPEG's segments and scans run whole from its start to its end marker. Only the end marker that
/// follows the last scan counts: a photo often carries a small JPEG of its own, with its own end marker,
/// inside a segment near its start. What follows the end is no harm.
[[nodiscard]] bool isWholeJpeg(QByteArrayView bytes);

/// The same whole PNG without its colour profile. The pictures are drawn as their samples stand, so the
/// profile changes nothing that shows, and libpng finds fault with many a profile found in the wild.
[[nodiscard]] QByteArray withoutColourProfile(const QByteArray& png);

} // namespace velmora
