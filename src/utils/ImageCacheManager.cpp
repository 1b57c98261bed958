/*
 * Stores, loads and clears pictures below the cache folder. Each path is resolved against that
 * folder before use, and one that does not resolve leads to a null picture or to no action.
 * Loading, writing and clearing are packed as a job with its own copies of what it needs and given
 * to `runInBackground` with the owner and the callback; the existence check runs directly in the
 * caller.
 */
#include "utils/ImageCacheManager.h"

#include "platform/core/Background.h"
#include "platform/core/Trace.h"
#include "platform/storage/Files.h"
#include "platform/storage/ImageCodec.h"

namespace velmora {

namespace {

std::optional<QString> cachePath(const QString& cacheDir, const QString& filename)
{
    return Files::resolveInside(Files::cacheFolder(), cacheDir + '/' + filename);
}

QImage readOrDiscard(const QString& path)
{
    // A file that cannot be read counts as empty bytes and so ends up like a damaged one: a null
    // picture. Removing it lets `checkCachedImage` report it as absent next time.
    QImage image = decodeImage(Files::read(path).value_or(QByteArray()));
    if (image.isNull()) {
        trace() << "cannot decode the cached picture " << path;
        Files::remove(path);
    }
    return image;
}

} // namespace

bool ImageCacheManager::checkCachedImage(const QString& cacheDir, const QString& filename)
{
    const std::optional<QString> path = cachePath(cacheDir, filename);
    return path && Files::exists(*path);
}

void ImageCacheManager::loadImage(Lifetime& owner, const QString& cacheDir, const QString& filename,
                                  std::function<void(QImage)> loaded)
{
    const auto read = [path = cachePath(cacheDir, filename)] {
        return path ? readOrDiscard(*path) : QImage();
    };
    runInBackground(owner, read, std::move(loaded));
}

void ImageCacheManager::cacheImage(Lifetime& owner, const QString& cacheDir, const QImage& bitmap,
                                   const QString& filename, Callback done)
{
    // The job holds its own QImage, which shares the pixels until one side changes them, so the
    // caller may let go of its picture. The test is case-sensitive: "a.jpg" becomes a JPEG,
    // "a.JPG" and "a.jpeg" a PNG.
    const auto write = [path = cachePath(cacheDir, filename), bitmap, isJpeg = filename.endsWith("jpg")] {
        if (path)
            Files::write(*path, isJpeg ? encodeJpeg(bitmap) : encodePng(bitmap));
    };
    runInBackground(owner, write, std::move(done));
}

void ImageCacheManager::clearCaches(Lifetime& owner, const QStringList& cacheDirs, Callback done)
{
    const auto clear = [root = Files::cacheFolder(), cacheDirs] {
        for (const QString& cacheDir : cacheDirs) {
            // Each name is resolved on its own, so one that is refused or is no folder does not
            // stop the rest.
            if (const auto path = Files::resolveInside(root, cacheDir); path && Files::isFolder(*path))
                Files::remove(*path);
        }
    };
    runInBackground(owner, clear, std::move(done));
}

} // namespace velmora
