#pragma once

#include "platform/core/Lifetime.h"

#include <QImage>
#include <QStringList>

namespace velmora {

/// The pictures kept in the app's cache folder. Folder and file names come from the server, so a path that
/// leads out of that folder is never read, written or deleted. The slow work runs off the UI thread.
class ImageCacheManager
{
public:
    [[nodiscard]] static bool checkCachedImage(const QString& cacheDir, const QString& filename);

    /// `loaded` gets a null picture if the file cannot be decoded, and the file is then deleted.
    static void loadImage(Lifetime& owner, const QString& cacheDir, const QString& filename,
                          std::function<void(QImage)> loaded);

    /// Writes a JPEG if `filename` ends in "jpg", and otherwise a PNG. A failure is ignored.
    static void cacheImage(Lifetime& owner, const QString& cacheDir, const QImage& bitmap,
                           const QString& filename, Callback done);

    /// Deletes those of `cacheDirs` that are folders.
    static void clearCaches(Lifetime& owner, const QStringList& cacheDirs, Callback done);
};

} // namespace velmora
