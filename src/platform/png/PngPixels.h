#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace velmora {

/// A PNG decoded by libpng alone, for a thread that starts before Qt's application object exists: Qt's own
/// reader looks up its image plugins, which races the application's constructor. This library does not
/// link Qt, so nothing here can reach it.
struct PngPixels {
    int width = 0;
    int height = 0;
    /// False when the picture has an alpha channel or a transparent colour.
    bool opaque = true;
    /// Row after row without padding, each pixel 0xAARRGGBB with its colour multiplied by its alpha: the
    /// layout of `QImage::Format_ARGB32_Premultiplied`, and of `Format_RGB32` when opaque.
    std::vector<std::uint32_t> pixels;
};

/// The largest picture that `decodePng` takes; a larger one is refused before any pixel is stored.
struct PngLimits {
    std::uint32_t longestSide = 0;
    std::uint64_t mostPixels = 0;
};

/// Nothing for bytes that are not a whole 8-bit PNG, or a picture beyond the limits. A palette picture comes
/// as full pixels.
[[nodiscard]] std::optional<PngPixels> decodePng(std::span<const std::byte> bytes, PngLimits limits);

} // namespace velmora
