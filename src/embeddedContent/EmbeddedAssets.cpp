#include "embeddedContent/EmbeddedAssets.h"

#include "constants/Config.h"
#include "embeddedContent/SoundEffects.h"
#include "platform/assets/AssetStore.h"
#include "platform/core/Numbers.h"

#include <QResource>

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
/// banner, drawn narrower to fit the sheet. Every other frame is drawn at its largest size in the design.
const QStringList FULL_WIDTH_FRAMES = {"loginBanner0000"};

/// Layouts round lengths to whole stage pixels one by one, so a frame may come out this much larger than
/// its design size.
constexpr double ROUNDING_STAGE_PIXELS = 2;

} // namespace

void EmbeddedAssets::enqueueSpriteSheet(AssetStore& store)
{
    store.enqueueSpriteSheet(":/embedded/texture_atlas_0.json", SPRITE_SHEET_PICTURE);
}

QSize EmbeddedAssets::spriteFramePixels(const QString& frame, QSizeF drawn, double ratio, double density)
{
    const double enlarged =
        FULL_WIDTH_FRAMES.contains(frame) ? std::max(1.0, Config::DESIGNED_WIDTH / drawn.width()) : 1;
    const double scale = ratio * density * enlarged;
    const QSizeF largest = drawn * scale + QSizeF(1, 1) * ROUNDING_STAGE_PIXELS * density;
    return {toInt(std::ceil(largest.width())), toInt(std::ceil(largest.height()))};
}

void EmbeddedAssets::prefetchSpriteSheet()
{
    AssetStore::prefetchPicture(SPRITE_SHEET_PICTURE);
}

} // namespace velmora
