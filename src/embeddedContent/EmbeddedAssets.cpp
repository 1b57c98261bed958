#include "embeddedContent/EmbeddedAssets.h"

#include "constants/Config.h"
#include "embeddedContent/SoundEffects.h"
#include "platform/assets/AssetStore.h"
#include "platform/core/Numbers.h"

#include <QResource>

#include <cmath>
#include <map>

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

/// The frames that a screen shows larger than they are drawn, in design units, and by how much. Every other
/// frame is drawn at its largest size in the 1080-wide design.
const std::map<QString, double> ENLARGED_FRAMES = {
    // Drawn 864 wide to fit the sheet, and spread over the stage's width on the sign-in screens.
    {"loginBanner0000", Config::DESIGNED_WIDTH / 864.0},
};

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
    const auto enlarged = ENLARGED_FRAMES.find(frame);
    const double scale = ratio * density * (enlarged == ENLARGED_FRAMES.end() ? 1 : enlarged->second);
    const QSizeF largest = drawn * scale + QSizeF(1, 1) * ROUNDING_STAGE_PIXELS * density;
    return {toInt(std::ceil(largest.width())), toInt(std::ceil(largest.height()))};
}

void EmbeddedAssets::prefetchSpriteSheet()
{
    AssetStore::prefetchPicture(SPRITE_SHEET_PICTURE);
}

} // namespace velmora
