#pragma once

#include <QFont>
#include <QRgb>

namespace velmora {

/// The three faces of the theme.
enum class Font { Regular, Bold, Wide };

struct TextFormat {
    Font font = Font::Regular;
    /// In stage pixels.
    double size = 12;
    QRgb colour = 0x000000;
    Qt::Alignment align = Qt::AlignCenter;
};

} // namespace velmora
