#include "platform/png/PngPixels.h"

#include <png.h>

#include <algorithm>
#include <bit>

namespace velmora {

namespace {

static_assert(std::endian::native == std::endian::little, "blue, green, red, alpha in memory is 0xAARRGGBB");

/// The same rounding as Qt's `qPremultiply`, so that the pixels match those of Qt's reader. Most pixels of a
/// sprite sheet are wholly clear or wholly opaque, and those need no arithmetic.
std::uint32_t premultiplied(std::uint32_t argb)
{
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0xffU)
        return argb;
    if (alpha == 0)
        return 0;
    std::uint32_t redBlue = (argb & 0xff00ffU) * alpha;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ffU) + 0x800080U) >> 8) & 0xff00ffU;
    std::uint32_t green = ((argb >> 8) & 0xffU) * alpha;
    green = (green + ((green >> 8) & 0xffU) + 0x80U) & 0xff00U;
    return (alpha << 24) | green | redBlue;
}

/// Frees what libpng holds for the picture on every way out.
struct Reading {
    png_image image{.version = PNG_IMAGE_VERSION};
    ~Reading() { png_image_free(&image); }
    Reading() = default;
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
};

} // namespace

std::optional<PngPixels> decodePng(std::span<const std::byte> bytes, PngLimits limits)
{
    Reading reading;
    png_image& image = reading.image;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return std::nullopt;
    // libpng takes 16-bit samples to be linear light, and would brighten them on the way to 8 bits.
    if ((image.format & PNG_FORMAT_FLAG_LINEAR) != 0
        || std::max(image.width, image.height) > limits.longestSide
        || std::uint64_t{image.width} * image.height > limits.mostPixels)
        return std::nullopt;

    PngPixels decoded{.width = int(image.width),
                      .height = int(image.height),
                      .opaque = (image.format & PNG_FORMAT_FLAG_ALPHA) == 0,
                      .pixels = std::vector<std::uint32_t>(std::size_t(image.width) * image.height)};
    // Whatever the picture's own format, libpng gives full 8-bit pixels; an opaque one gets an alpha of 255.
    image.format = PNG_FORMAT_BGRA;
    if (!png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr))
        return std::nullopt;
    if (!decoded.opaque) {
        for (std::uint32_t& pixel : decoded.pixels)
            pixel = premultiplied(pixel);
    }
    return decoded;
}

} // namespace velmora
