/*
 * Serves the program's built-in pictures, sounds and confetti configuration from Qt resource paths
 * under ":/embedded/", returning some directly and queueing others on the AssetStore it is given.
 */
#include "embeddedContent/EmbeddedAssets.h"

#include "embeddedContent/SoundEffects.h"
#include "platform/assets/AssetStore.h"

#include <QResource>

namespace velmora {

QImage EmbeddedAssets::splashScreen()
{
    return QImage(":/embedded/splash.png", "PNG");
}

QByteArray EmbeddedAssets::confettiXML()
{
    // Resources may be stored compressed, so the bytes are unpacked before a parser sees them.
    return QResource(":/embedded/confetti.xml").uncompressedData();
}

void EmbeddedAssets::enqueueSounds(AssetStore& store)
{
    for (const QString name : SoundEffects::all)
        store.enqueueSound(name, ":/embedded/sounds/" + name + ".ogg");
}

namespace {

// Shared by the prefetch and the enqueue, so both name the same picture.
const QString SPRITE_SHEET_PICTURE = QStringLiteral(":/embedded/texture_atlas_0.png");

} // namespace

void EmbeddedAssets::enqueueSpriteSheet(AssetStore& store)
{
    store.enqueueSpriteSheet(":/embedded/texture_atlas_0.json", SPRITE_SHEET_PICTURE);
}

void EmbeddedAssets::prefetchSpriteSheet()
{
    AssetStore::prefetchPicture(SPRITE_SHEET_PICTURE);
}

} // namespace velmora
