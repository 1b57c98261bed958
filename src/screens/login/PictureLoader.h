#pragma once

#include "platform/assets/AssetStore.h"
#include "utils/NativeProgress.h"
#include "vos/AppConfigVO.h"

#include <deque>

namespace velmora {

/// Fills a new asset store with a package's pictures. The cached ones are decoded side by side. The rest,
/// damaged ones included, are then downloaded one at a time behind a progress dialog, and cached.
class PictureLoader
{
public:
    /// Exactly one of them is called, and it may destroy the loader.
    struct Listeners {
        std::function<void(std::shared_ptr<AssetStore>)> complete;
        /// With the cache file name of the picture that could not be had, or the place of an unnamed one.
        std::function<void(QString)> failed;
    };

    PictureLoader(const AppConfigVO& config, std::vector<ImageItem> pictures, Listeners listeners);

    void start();

private:
    void loadCachedImages();
    void queueDownloads();
    void downloadNext(int attemptsLeft);
    void downloaded(const QImage& image, int attemptsLeft);
    void fail(const QString& what);
    /// Reports the outcome once the pictures that did arrive are in the cache.
    void finishOnceWritten();

    QString m_path;
    QString m_cacheDir;
    std::vector<ImageItem> m_pictures;
    Listeners m_listeners;
    std::shared_ptr<AssetStore> m_store = std::make_shared<AssetStore>();
    std::deque<ImageItem> m_queue;
    std::optional<QString> m_failure;
    int m_reading = 0;
    int m_writing = 0;
    double m_progressStep = 0;
    NativeProgress m_progress;
    Lifetime m_lifetime;
};

} // namespace velmora
