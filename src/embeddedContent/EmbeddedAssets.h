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
    /// The sheet is drawn for the design's width; `scale` is the stage's width in device pixels over it.
    static void enqueueSpriteSheet(AssetStore& store, double scale);
    /// Starts decoding the sprite sheet, the slowest step of the start, while the application object is
    /// made and the window opens.
    static void prefetchSpriteSheet();
};

} // namespace velmora
