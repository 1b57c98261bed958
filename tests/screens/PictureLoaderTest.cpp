/*
 * Runs PictureLoader against a test server and a real cache folder, and checks what is downloaded,
 * in which order, and what the cache and the loaded store then hold. load() starts a loader with
 * the fixture's config and pictures, waits for one of its two callbacks and leaves the result in
 * `store`; downloads() then reads the server's log of requests. A second load() within a test
 * meets the cache that the first one left, which is how the tests tell a cached picture from a
 * fetched one.
 */
#include "screens/login/PictureLoader.h"

#include "platform/storage/ImageCodec.h"
#include "support/Photos.h"
#include "support/ServerFixture.h"
#include "support/Wait.h"
#include "support/fakes/LimitedHttpClient.h"
#include "utils/ImageCacheManager.h"

#include <QDirIterator>

namespace velmora {
namespace {

using standin::Endpoint;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class PictureLoading : public ServerFixture
{
protected:
    PictureLoading() { app().setDevice(AppController::IOS); }

    /// Gives "complete", or the name of the picture that failed.
    QString load(const Callback& meanwhile = {})
    {
        // Emptying the log first makes downloads() tell of this load alone.
        server.clearRequests();
        QString outcome;
        const auto complete = [&](std::shared_ptr<AssetStore> loaded) {
            store = std::move(loaded);
            outcome = "complete";
        };
        PictureLoader loader(config, pictures, {complete, [&](const QString& name) { outcome = name; }});
        loader.start();
        // Runs while the load is under way, before the wait, so a test can look at the progress or
        // let a held answer go.
        runIfSet(meanwhile);
        EXPECT_TRUE(waitUntil([&] { return !outcome.isEmpty(); }));
        EXPECT_FALSE(dialogs.progress());
        return outcome;
    }

    // Gives the last parts of the paths in the order of the requests, so the logos of both folders
    // read logo.png.
    [[nodiscard]] QStringList downloads() const
    {
        QStringList names;
        for (const standin::Request& request : server.requests(Endpoint::PackagePicture))
            names += request.path.section('/', -1);
        return names;
    }

    // The name is the picture's second field with the ending of its source: home.jpg, named
    // banner, lies here as banner.jpg.
    [[nodiscard]] QString cached(const QString& name) const
    {
        return Files::cacheFolder() + "/v2/tavi/" + name;
    }

    [[nodiscard]] static QStringList filesIn(const QString& folder)
    {
        QStringList files;
        // One character more than the folder's length takes the slash off too, so the names are
        // relative, as in sub/kept.
        for (QDirIterator entries(folder, QDir::Files, QDirIterator::Subdirectories); entries.hasNext();)
            files += entries.next().mid(folder.size() + 1);
        return files;
    }

    AppConfigVO config{.path = server.root() + "config_packages/2.10/", .cacheDir = "v2/tavi/"};
    std::vector<ImageItem> pictures{
        {"tavi_quennel/logo.png", "logo"}, {"tavi_quennel/home.jpg", "banner"}, {"marlo/logo.png", "other"}};
    std::shared_ptr<AssetStore> store;
};

TEST_F(PictureLoading, DownloadsInOrderBehindAProgressBarAndThenUsesTheCache)
{
    // The third answer is held back, so the bar must stand at 2/3 with three requests sent, until
    // release() lets it go.
    server.inject(Endpoint::PackagePicture, {.pathContains = "marlo", .held = true});
    const auto twoOfThree = [&] {
        ASSERT_TRUE(waitUntil([&] { return downloads().size() == 3; }));
        EXPECT_DOUBLE_EQ(dialogs.progress().value().fraction, 2.0 / 3);
        server.release(Endpoint::PackagePicture);
    };
    ASSERT_EQ(load(twoOfThree), "complete");
    EXPECT_THAT(downloads(), ElementsAre("logo.png", "home.jpg", "logo.png"));
    EXPECT_TRUE(Files::read(cached("logo.png")).value().startsWith("\x89PNG"));
    EXPECT_TRUE(Files::read(cached("banner.jpg")).value().startsWith("\xff\xd8"));

    ASSERT_EQ(load(), "complete");
    EXPECT_TRUE(downloads().isEmpty());
    EXPECT_EQ(store->getTexture("logo").size(), QSizeF(640, 200));
    EXPECT_EQ(store->getTexture("banner").size(), QSizeF(1080, 580));
}

TEST_F(PictureLoading, KeepsAPictureThatKeepsComingLongPastItsLimitOnSilence)
{
    // About four times the limit, which shrinks to a second.
    LimitedHttpClient network;
    network.share = 30;
    // Noise, so that it hardly shrinks: some 160 bytes, which take about 4 s.
    QImage small(8, 8, QImage::Format_RGB32);
    for (int pixel = 0; pixel < 64; ++pixel)
        small.setPixel(pixel % 8, pixel / 8, qRgb(pixel * 97 % 256, pixel * 57 % 256, pixel * 193 % 256));
    const QByteArray png = encodePng(small);
    server.inject(Endpoint::PackagePicture, {.pathContains = "tavi_quennel/logo",
                                             .reply = standin::Reply{.body = png, .contentType = "image/png"},
                                             .drip = std::chrono::milliseconds(25),
                                             .dripBodyOnly = true});
    ASSERT_EQ(load(), "complete");
    EXPECT_EQ(store->getTexture("logo").size(), QSizeF(8, 8));
    EXPECT_EQ(network.asked.front().second, (LimitedHttpClient::Limits{{}, std::chrono::seconds(30)}));
}

TEST_F(PictureLoading, ReplacesADamagedCacheFile)
{
    ASSERT_EQ(load(), "complete");
    const QByteArray whole = Files::read(cached("logo.png")).value();
    // The first hundred bytes still hold the PNG signature, so the beginning of the file does not
    // give the damage away.
    Files::write(cached("logo.png"), whole.left(100));

    ASSERT_EQ(load(), "complete");
    EXPECT_THAT(downloads(), ElementsAre("logo.png"));
    EXPECT_TRUE(store->hasTexture("logo"));
    EXPECT_TRUE(Files::read(cached("logo.png")) == whole);
}

TEST_F(PictureLoading, NeitherShowsNorKeepsAPhotoThatArrivedCutShort)
{
    const QByteArray photo = photoWithThumbnail({256, 192});
    const standin::Fault cut{
        .pathContains = "home",
        .reply = standin::Reply{.body = photo.first(photo.size() * 2 / 3), .contentType = "image/jpeg"}};
    server.inject(Endpoint::PackagePicture, cut, standin::Times::Always);
    EXPECT_EQ(load(), "banner.jpg");
    // The cut photo is asked for twice, then the load ends: the picture from marlo is not
    // requested any more.
    EXPECT_THAT(downloads(), ElementsAre("logo.png", "home.jpg", "home.jpg"));
    EXPECT_FALSE(Files::exists(cached("banner.jpg")));

    server.clearFaults();
    // This fault holds for one request, so the second try gets the whole photo; the last logo.png
    // is marlo's, as the first logo is in the cache already.
    server.inject(Endpoint::PackagePicture, cut);
    ASSERT_EQ(load(), "complete");
    EXPECT_THAT(downloads(), ElementsAre("home.jpg", "home.jpg", "logo.png"));
    EXPECT_EQ(decodeImage(Files::read(cached("banner.jpg")).value()).size(), QSize(1080, 580));
}

TEST_F(PictureLoading, TriesEachDownloadTwiceAndKeepsWhatArrivedBeforeAFailure)
{
    // The 500 fails just the first try at the logo; the HTML in place of the photo fails both
    // tries and ends the load.
    server.replyWith(Endpoint::PackagePicture, 500, "");
    server.inject(Endpoint::PackagePicture, {.pathContains = "home", .reply = standin::Reply::html("Sorry")},
                  standin::Times::Always);
    EXPECT_EQ(load(), "banner.jpg");
    EXPECT_THAT(downloads(), ElementsAre("logo.png", "logo.png", "home.jpg", "home.jpg"));
    EXPECT_TRUE(Files::read(cached("logo.png")).value().startsWith("\x89PNG"));
}

TEST_F(PictureLoading, TouchesNothingOutsideTheCacheWhateverThePackageNames)
{
    const QString cache = Files::cacheFolder();
    const QString outside = sandbox.path() + "/outside";
    const QString way = QDir(cache).relativeFilePath(outside);
    for (const QString& file :
         {outside + "/logo.png", outside + "/sub/kept", cache + "/v1/old", cache + "/file"})
        ASSERT_TRUE(Files::write(file, "precious"));
    ASSERT_TRUE(QFile::link(outside, cache + "/link") && QFile::link(outside, cache + "/v1/link"));

    // The pairs aim outside the cache in different ways: by a climbing or absolute path, behind a
    // harmless start, through a link, or by the filename. The load must still give the picture,
    // but write nothing there.
    const std::pair<QString, QString> escapes[] = {
        {way + '/', "logo"}, {outside + '/', "logo"}, {"v2/../" + way + '/', "logo"},
        {"link/", "logo"},   {"link/new/", "logo"},   {"v2/", "../" + way + "/logo"},
    };
    for (const auto& [cacheDir, filename] : escapes) {
        config.cacheDir = cacheDir;
        pictures = {{"tavi_quennel/logo.png", filename}};
        ASSERT_EQ(load(), "complete");
        EXPECT_TRUE(store->hasTexture(filename));
    }

    Lifetime owner;
    bool cleared = false;
    // Only v1 names a real folder inside the cache; the others stand for the cache itself,
    // something outside, a link, a plain file or nothing. Clearing v1 must not follow the link
    // inside it.
    ImageCacheManager::clearCaches(
        owner, {"", ".", "v1/..", "..", way, outside, "link", "link/sub", "file", "none", "v1"},
        [&] { cleared = true; });
    ASSERT_TRUE(waitUntil([&] { return cleared; }));
    EXPECT_THAT(filesIn(cache), ElementsAre("file"));
    EXPECT_THAT(filesIn(outside), UnorderedElementsAre("logo.png", "sub/kept"));
    EXPECT_EQ(Files::read(outside + "/logo.png"), "precious");
}

} // namespace
} // namespace velmora
