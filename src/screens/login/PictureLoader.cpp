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
    lacking == m_pictures.end() ? loadCachedImages() : fail(*lacking);
}

void PictureLoader::loadCachedImages()
{
    const Callback listed = job(&PictureLoader::queueDownloads);
    for (const ImageItem& picture : m_pictures) {
        if (!ImageCacheManager::checkCachedImage(m_cacheDir, cacheFilename(picture)))
            continue;
        const auto loaded = [this, &picture,
                             done = job(&PictureLoader::queueDownloads)](const QImage& image) {
            if (!image.isNull())
                m_store->addTexture(picture.filename, Texture(image));
            done();
        };
        ImageCacheManager::loadImage(m_lifetime, m_cacheDir, cacheFilename(picture), loaded);
    }
    listed();
}

void PictureLoader::queueDownloads()
{
    std::ranges::copy_if(m_pictures, std::back_inserter(m_queue),
                         [this](const ImageItem& picture) { return !m_store->hasTexture(picture.filename); });
    if (m_queue.empty()) {
        complete();
        return;
    }
    m_progressStep = 1.0 / double(m_queue.size());
    m_progress.show("Updating VELMORA", "Please wait...");
    m_queueEmptied = job(&PictureLoader::complete);
    downloadNext(ATTEMPTS);
}

void PictureLoader::downloadNext(int attemptsLeft)
{
    const auto received = [this, attemptsLeft](const HttpReply& reply) {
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
        attemptsLeft > 0 ? downloadNext(attemptsLeft) : fail(picture);
        return;
    }
    ImageCacheManager::cacheImage(m_lifetime, m_cacheDir, image, cacheFilename(picture),
                                  job(&PictureLoader::complete));
    m_store->addTexture(picture.filename, Texture(image));
    m_progress.update(m_progressStep);
    m_queue.pop_front();
    m_queue.empty() ? runIfSet(m_queueEmptied) : downloadNext(ATTEMPTS);
}

Callback PictureLoader::job(void (PictureLoader::*next)())
{
    ++m_runningJobs;
    return [this, next] {
        if (--m_runningJobs == 0)
            (this->*next)();
    };
}

void PictureLoader::fail(const ImageItem& picture)
{
    m_progress.hide();
    std::exchange(m_listeners, {}).failed(cacheFilename(picture));
}

void PictureLoader::complete()
{
    std::exchange(m_listeners, {}).complete(m_store);
}

} // namespace velmora
