#pragma once

#include <QImage>

namespace velmora {

class AssetStore;

/// The pictures and sounds that are built into the program.
struct EmbeddedAssets {
    static constexpr QLatin1String ICON{":/embedded/icon.png"};
    static constexpr QLatin1String OFFLINE_CONFIG{":/embedded/offline_config.json"};

    [[nodiscard]] static QImage splashScreen();
    /// The emitter configuration of the slot machine's confetti.
    [[nodiscard]] static QByteArray confettiXML();
    static void enqueueSounds(AssetStore& store);
    static void enqueueSpriteSheet(AssetStore& store);
    /// Starts decoding the sprite sheet, the slowest step of the start, while the application object is
    /// made and the window opens.
    static void prefetchSpriteSheet();
};

} // namespace velmora
