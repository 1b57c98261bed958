/*
 * Loads sprite sheets and sounds into maps by name. The enqueue methods only store functions;
 * `loadQueue` runs them, on another thread if a sheet is among them, and then merges their results
 * into `m_contents`. A picture prefetched earlier is picked up through a map shared by all stores,
 * guarded by a mutex. `packTextures` works in the same two steps: the slow part works on copies,
 * and a callback then updates the store.
 */
#include "platform/assets/AssetStore.h"

#include "platform/core/Background.h"
#include "platform/core/Trace.h"
#include "platform/storage/ImageCodec.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResource>

#include <future>
#include <mutex>

namespace velmora {

namespace {

// Guards `prefetched`, which `prefetchPicture` fills and `pictureIn` empties, possibly on
// different threads.
std::mutex prefetchedMutex;
std::map<QString, std::future<std::optional<PngPixels>>> prefetched;

/// An embedded file is used where it lies.
QByteArray contentsOf(const QString& path)
{
    if (path.startsWith(':'))
        return QResource(path).uncompressedData();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A picture that was prefetched is taken from there, once.
QImage pictureIn(const QString& file)
{
    // Stays invalid if the file was never prefetched. The path must be spelt exactly as it was for
    // `prefetchPicture`.
    std::future<std::optional<PngPixels>> early;
    {
        // Held just to take the entry out. The wait for the decoder in `get` comes after the lock
        // is released, so it does not hold up other users of the map.
        const std::scoped_lock lock(prefetchedMutex);
        if (auto node = prefetched.extract(file))
            early = std::move(node.mapped());
    }
    if (early.valid()) {
        if (std::optional<PngPixels> decoded = early.get())
            return imageOf(std::move(decoded));
    }
    // Also reached when the early decoding gave nothing, so a failed prefetch costs time but not
    // the picture.
    return decodeImage(contentsOf(file));
}

} // namespace

void AssetStore::prefetchPicture(const QString& file)
{
    // The bytes are read on this thread, and the other one runs nothing of Qt.
    const QByteArray encoded = contentsOf(file);
    const auto* start = reinterpret_cast<const std::byte*>(encoded.constData());
    // The lambda owns a copy of the bytes, since `encoded` is gone when this method returns.
    // `std::launch::async` makes the decoding start now; without it the work could be put off
    // until `get`.
    auto decoding = std::async(std::launch::async, [bytes = std::vector(start, start + encoded.size())] {
        return decodePngWithoutQt(bytes);
    });
    const std::scoped_lock lock(prefetchedMutex);
    prefetched[file] = std::move(decoding);
}

void AssetStore::enqueueSound(const QString& name, const QString& file)
{
    // A sound is decoded as it plays, so there is no work here for another thread.
    m_queue.emplace_back([name, file]() -> Contents {
        // Runs during `loadQueue`, so an unreadable file is reported to that call's error
        // listener, not at enqueuing.
        const QByteArray encoded = contentsOf(file);
        if (encoded.isEmpty())
            return {.errors = {"cannot read " + file}};
        return {.sounds = {{name, Sound(encoded)}}};
    });
}

void AssetStore::enqueueSpriteSheet(const QString& descriptionFile, const QString& imageFile)
{
    // One sheet sends the whole queue to the background, sounds included.
    m_queueIsSlow = true;
    m_queue.emplace_back([descriptionFile, imageFile]() -> Contents {
        const Texture sheet(pictureIn(imageFile));
        const QJsonObject frames = QJsonDocument::fromJson(contentsOf(descriptionFile))["frames"].toObject();
        // If both files fail, only the picture is named.
        if (sheet.isNull() || frames.isEmpty())
            return {.errors = {"cannot read " + (sheet.isNull() ? imageFile : descriptionFile)}};

        Contents contents;
        // Each frame's key becomes its texture name as it is, without the sheet's name, so names
        // must differ between sheets. A bad frame is reported and skipped, and the others are
        // kept.
        for (const QString& name : frames.keys()) {
            const QJsonValue area = frames[name];
            const Texture frame = sheet.frame(
                {area["x"].toInt(), area["y"].toInt(), area["width"].toInt(), area["height"].toInt()});
            if (frame.isNull())
                contents.errors << "frame outside the sheet: " + name;
            else
                contents.textures[name] = frame;
        }
        return contents;
    });
}

void AssetStore::loadQueue(Listeners listeners)
{
    // Taking the queue out at once means that whatever is enqueued from here on waits for the next
    // `loadQueue`. This step does not touch the store, which lets it run on another thread.
    const auto load = [queue = std::exchange(m_queue, {})] {
        std::vector<Contents> loaded;
        loaded.reserve(queue.size());
        for (const auto& loadOne : queue)
            loaded.push_back(loadOne());
        return loaded;
    };
    const auto keep = [this, listeners = std::move(listeners)](std::vector<Contents> loaded) {
        for (std::size_t index = 0; index < loaded.size(); ++index) {
            // `merge` adds only new names: a texture or sound already in the store stays, whereas
            // `addTexture` replaces it.
            m_contents.textures.merge(loaded[index].textures);
            m_contents.sounds.merge(loaded[index].sounds);
            for (const QString& error : std::as_const(loaded[index].errors))
                listeners.error(error);
            // With four entries this reports 0.25, 0.5, 0.75 and 1. An empty queue skips the loop
            // and goes straight to `complete`.
            listeners.progress(double(index + 1) / double(loaded.size()));
        }
        listeners.complete();
    };
    if (std::exchange(m_queueIsSlow, false))
        runInBackground(m_loading, load, keep);
    else
        keep(load());
}

void AssetStore::packTextures(Callback done)
{
    m_packing = true;
    // The pool only reads the pictures, and their pixels change hands on this thread.
    const auto pack = [textures = m_contents.textures] {
        std::map<QString, Texture> packed;
        for (const auto& [name, texture] : textures)
            packed[name] = texture.packed();
        return packed;
    };
    runInBackground(m_loading, pack,
                    [this, done = std::move(done)](const std::map<QString, Texture>& packed) {
                        // Goes over the store as it is now, which may have changed since packing
                        // began: a texture added under a new name has no packed counterpart and is
                        // left alone.
                        for (auto& [name, texture] : m_contents.textures) {
                            if (const auto found = packed.find(name); found != packed.end())
                                texture.takePixelsOf(found->second);
                        }
                        // Cleared before `done` runs, so that `isPacking` is already false there.
                        m_packing = false;
                        if (done)
                            done();
                    });
}

void AssetStore::addTexture(const QString& name, Texture texture)
{
    m_contents.textures[name] = std::move(texture);
}

Texture AssetStore::getTexture(const QString& name) const
{
    if (hasTexture(name))
        return m_contents.textures.at(name);
    trace() << "missing texture: " << name;
    return {};
}

QStringList AssetStore::textureNames() const
{
    QStringList names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, texture] : m_contents.textures)
        names << name;
    return names;
}

Sound AssetStore::getSound(const QString& name) const
{
    if (m_contents.sounds.contains(name))
        return m_contents.sounds.at(name);
    trace() << "missing sound: " << name;
    return {};
}

SoundChannel AssetStore::playSound(const QString& name, const Playback& playback) const
{
    const Sound sound = getSound(name);
    // Without encoded bytes the audio service is not called, and the caller gets an empty channel
    // that can still be stopped.
    return sound.encoded().isEmpty() ? SoundChannel() : Audio::current().play(sound, playback);
}

void AssetStore::purge()
{
    m_loading.end();
    m_queue.clear();
    m_contents = {};
    // Otherwise reset only in the callback of `packTextures`.
    m_packing = false;
}

} // namespace velmora
