/*
 * Makes a `QFont` from a `TextFormat`, using font files embedded in the program. The three
 * families are registered with Qt at the first call, and their names are kept for later ones.
 */
#include "platform/text/Theme.h"

#include "platform/core/Numbers.h"

#include <QFontDatabase>
#include <QStringList>

namespace velmora {

namespace {

QString loadFamily(const QString& file)
{
    // A font that cannot be loaded has no families, and `value(0)` then gives an empty name.
    return QFontDatabase::applicationFontFamilies(
               QFontDatabase::addApplicationFont(":/platform/fonts/" + file))
        .value(0);
}

} // namespace

QFont Theme::font(const TextFormat& format)
{
    constexpr int LARGEST_SIZE = 2000;
    constexpr double WIDE_SPACING_PERCENT = 104;
    static const QString regular = loadFamily("regular");
    static const QString bold = loadFamily("bold");
    static const QString wide = loadFamily("wide");

    QFont font(format.font == Font::Regular ? regular : format.font == Font::Bold ? bold : wide);
    font.setBold(format.font != Font::Regular);
    // Qt accepts only pixel sizes above zero, hence the lower bound.
    font.setPixelSize(std::clamp(toInt(format.size + 0.5), 1, LARGEST_SIZE));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    if (format.font == Font::Wide)
        font.setLetterSpacing(QFont::PercentageSpacing, WIDE_SPACING_PERCENT);
    return font;
}

} // namespace velmora
