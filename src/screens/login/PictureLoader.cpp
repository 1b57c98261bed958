/*
 * Reads what it can from the cache, queues every picture the store still lacks, and works through
 * that queue one download at a time. Cache writes run alongside the downloads, so the end of the
 * queue isn't the end of the work. The success and failure paths therefore meet in
 * finishOnceWritten(), which waits for m_writing to reach zero.
 */
#include "screens/login/PictureLoader.h"

#include "platform/core/Background.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/ImageCodec.h"
#include "utils/ImageCacheManager.h"

namespace velmora {

namespace {

constexpr int ATTEMPTS = 2;

QString cacheFilename(const ImageItem& picture)
{
    // The extension is the last three characters of img: filename "logo" with img "a/b.png" gives
    // "logo.png".
    return picture.filename + '.' + picture.img.right(3);
}

} // namespace

PictureLoader::PictureLoader(const AppConfigVO& config, std::vector<ImageItem> pictures, Listeners listeners)
    : m_path(config.path)
    , m_cacheDir(config.cacheDir)
    , m_pictures(std::move(pictures))
    , m_listeners(std::move(listeners))
{}

void PictureLoader::start()
{
    const auto lacking = std::ranges::find_if_not(m_pictures, &ImageItem::isComplete);
    if (lacking == m_pictures.end())
        loadCachedImages();
    else
        fail(QString("Image item %1 of %2").arg(lacking - m_pictures.begin() + 1).arg(m_pictures.size()));
}

void PictureLoader::loadCachedImages()
{
    for (const ImageItem& picture : m_pictures) {
        if (!ImageCacheManager::checkCachedImage(m_cacheDir, cacheFilename(picture)))
            continue;
        const auto loaded = [this, name = picture.filename](const QImage& image) {
            // A cached picture that can't be decoded is just left out of the store, which is what
            // gets it downloaded again.
            if (!image.isNull())
                m_store->addTexture(name, Texture(image));
            if (--m_reading == 0)
                queueDownloads();
        };
        ++m_reading;
        ImageCacheManager::loadImage(m_lifetime, m_cacheDir, cacheFilename(picture), loaded);
    }
    // With nothing cached no read was started, so no callback would move things on.
    if (m_reading == 0)
        queueDownloads();
}

void PictureLoader::queueDownloads()
{
    std::ranges::copy_if(m_pictures, std::back_inserter(m_queue),
                         [this](const ImageItem& picture) { return !m_store->hasTexture(picture.filename); });
    if (m_queue.empty()) {
        finishOnceWritten();
        return;
    }
    m_progressStep = 1.0 / double(m_queue.size());
    m_progress.show("Updating VELMORA", "Please wait...");
    downloadNext(ATTEMPTS);
}

void PictureLoader::downloadNext(int attemptsLeft)
{
    const auto received = [this, attemptsLeft](const HttpReply& reply) {
        // A failed reply goes on as empty bytes, so a refused request and a damaged picture share
        // one retry path.
        runInBackground(
            m_lifetime, [bytes = reply.ok() ? reply.body : QByteArray()] { return decodeImage(bytes); },
            [this, attemptsLeft](const QImage& image) { downloaded(image, attemptsLeft - 1); });
    };
    HttpClient::current().get(m_lifetime, m_path + m_queue.front().img, received);
}

void PictureLoader::downloaded(const QImage& image, int attemptsLeft)
{
    const ImageItem picture = m_queue.front();
    if (image.isNull()) {
        // With two attempts, the first failure arrives here with 1 left and tries again; the
        // second arrives with 0 and gives up.
        attemptsLeft > 0 ? downloadNext(attemptsLeft) : fail(cacheFilename(picture));
        return;
    }
    m_queue.pop_front();
    m_store->addTexture(picture.filename, Texture(image));
    m_progress.update(m_progressStep);

    ++m_writing;
    ImageCacheManager::cacheImage(m_lifetime, m_cacheDir, image, cacheFilename(picture), [this] {
        --m_writing;
        finishOnceWritten();
    });
    if (!m_queue.empty())
        downloadNext(ATTEMPTS);
}

void PictureLoader::fail(const QString& what)
{
    m_progress.hide();
    m_failure = what;
    finishOnceWritten();
}

void PictureLoader::finishOnceWritten()
{
    // The callback of the last write comes back here, so an outcome held up now is reported then.
    if (m_writing > 0)
        return;
    if (m_failure)
        std::exchange(m_listeners, {}).failed(*m_failure);
    else if (m_queue.empty())
        std::exchange(m_listeners, {}).complete(m_store);
}

} // namespace velmora
