#pragma once

#include "platform/text/TextFormat.h"

namespace velmora {

/// The UI kit's look: its embedded fonts, loaded on first use, and the colours of its own controls.
class Theme
{
public:
    static constexpr QRgb ACCENT = 0x1A62D6;
    static constexpr QRgb INK = 0x16181D;
    static constexpr QRgb MUTED_INK = 0x4A4F59;
    static constexpr QRgb RULE = 0xD9DCE1;
    static constexpr QRgb SURFACE = 0xFFFFFF;
    static constexpr QRgb SHADED_SURFACE = 0xEDF1F8;

    [[nodiscard]] static QFont font(const TextFormat& format);
};

} // namespace velmora
