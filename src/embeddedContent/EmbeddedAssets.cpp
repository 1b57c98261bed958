#include "embeddedContent/EmbeddedAssets.h"

#include "constants/Config.h"
#include "embeddedContent/SoundEffects.h"
#include "platform/assets/AssetStore.h"
#include "platform/core/Numbers.h"

#include <QResource>

#include <climits>
#include <cmath>

namespace velmora {

QImage EmbeddedAssets::splashScreen()
{
    return QImage(":/embedded/splash.png", "PNG");
}

QByteArray EmbeddedAssets::confettiXML()
{
    return QResource(":/embedded/confetti.xml").uncompressedData();
}

void EmbeddedAssets::enqueueSounds(AssetStore& store)
{
    for (const QString name : SoundEffects::all)
        store.enqueueSound(name, ":/embedded/sounds/" + name + ".ogg");
}

namespace {

const QString SPRITE_SHEET_PICTURE = QStringLiteral(":/embedded/texture_atlas_0.png");

/// The frames that a screen spreads over the stage's width, whatever their drawn size: the sign-in screens'
/// banner, drawn narrower to fit the sheet.
const QStringList FULL_WIDTH_FRAMES = {"loginBanner0000"};

/// The frames that a layout, rounding its lengths to whole stage pixels one by one, shows a pixel or two
/// larger than they are drawn for the design, at some sizes and densities. They keep all their pixels: a copy
/// only a little larger than a frame is shown would blur it as it is scaled down to fit.
const QStringList ROUNDED_UP_FRAMES = {
    "brenmorBadge0000", "daltorBadge0000", "marloBadge0000",     "marloProBadge0000",
    "taviBadge0000",    "qelLogo0000",     "vudoVoriBanner0000", "npsBanner0000",
};

} // namespace

void EmbeddedAssets::enqueueSpriteSheet(AssetStore& store)
{
    store.enqueueSpriteSheet(":/embedded/texture_atlas_0.json", SPRITE_SHEET_PICTURE);
}

QSize EmbeddedAssets::spriteFramePixels(const QString& frame, QSizeF drawn, double ratio, double density)
{
    // Every other frame keeps the pixels of its largest showing, which a picture rounds as this does, so
    // that there it is shown from them as they stand.
    if (ROUNDED_UP_FRAMES.contains(frame))
        return {INT_MAX, INT_MAX};
    if (FULL_WIDTH_FRAMES.contains(frame)) {
        // Spread over whole stage pixels, its height rounded up.
        constexpr double ROUNDING = 1e-6; // so that a length on a pixel's border stays there
        const auto up = [](double length) { return std::ceil(length - ROUNDING); };
        const QSizeF spread = drawn * ratio * std::max(1.0, Config::DESIGNED_WIDTH / drawn.width());
        return {toInt(up(up(spread.width()) * density)), toInt(up(up(spread.height()) * density))};
    }
    const QSizeF shown = drawn * ratio * density;
    return {toInt(shown.width() + 0.5), toInt(shown.height() + 0.5)};
}

void EmbeddedAssets::prefetchSpriteSheet()
{
    AssetStore::prefetchPicture(SPRITE_SHEET_PICTURE);
}

} // namespace velmora
