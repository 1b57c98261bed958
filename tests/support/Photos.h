#pragma once

#include <QByteArray>
#include <QSize>

namespace velmora {

/// A camera's kind of JPEG: a noisy picture, so that its coded data holds stuffed marker bytes, with a small
/// JPEG of its own inside an EXIF block before the picture's first segment. Progressive if asked.
[[nodiscard]] QByteArray photoWithThumbnail(QSize size, bool progressive = false);

} // namespace velmora
