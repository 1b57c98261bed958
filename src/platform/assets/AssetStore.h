#pragma once

#include "platform/audio/Audio.h"
#include "platform/display/Texture.h"

#include <map>

namespace velmora {

/// Textures and sounds by name. What is missing is traced, and draws or plays nothing.
class AssetStore
{
public:
    struct Listeners {
        /// With the fraction of the queue that is done.
        std::function<void(double)> progress;
        /// The load goes on after an error.
        std::function<void(const QString&)> error;
        Callback complete;
    };

    void enqueueSound(const QString& name, const QString& file);

    /// The description is JSON: `{"frames": {NAME: {"x", "y", "width", "height"}}}`. The frames share the
    /// sheet's memory.
    void enqueueSpriteSheet(const QString& descriptionFile, const QString& imageFile);

    /// Starts decoding a PNG on another thread at once, so that the queue which reads it later finds it
    /// ready. That thread runs no Qt, so this may be called before the application object exists, while
    /// the application's constructor runs on this thread.
    static void prefetchPicture(const QString& file);

    /// Pictures are decoded off the UI thread; a queue without any completes during the call. All three
    /// listeners must be set.
    void loadQueue(Listeners listeners);

    void addTexture(const QString& name, Texture texture);
    [[nodiscard]] bool hasTexture(const QString& name) const { return m_contents.textures.contains(name); }
    [[nodiscard]] Texture getTexture(const QString& name) const;
    [[nodiscard]] QStringList textureNames() const;

    [[nodiscard]] Sound getSound(const QString& name) const;
    SoundChannel playSound(const QString& name, const Playback& playback = {}) const;

    /// Packs every texture on the thread pool, and then puts the packed pixels in place, also where a texture
    /// is already shown: for textures that wait long between showings, such as the frames of a sheet, which
    /// goes once the last of them is packed. `done` follows.
    void packTextures(Callback done = {});
    /// From the call until the packed pixels are in place.
    [[nodiscard]] bool isPacking() const { return m_packing; }

    /// Empties the store and its queue. A texture that is on display stays there.
    void purge();

private:
    struct Contents {
        std::map<QString, Texture> textures;
        std::map<QString, Sound> sounds;
        QStringList errors;
    };

    Contents m_contents;
    std::vector<std::function<Contents()>> m_queue;
    bool m_queueIsSlow = false;
    bool m_packing = false;
    Lifetime m_loading;
};

} // namespace velmora
