/*
 * Runs an AssetStore against real files in a temporary folder: sounds and sprite sheets are
 * queued, loaded, packed and purged, and the listeners' calls and single pixels are compared.
 * Loading and packing finish after the call that starts them, so the tests wait for a callback, or
 * for a fixed time where none may come. The sheet is red on the left and blue on the right, which
 * makes a wrong frame or a bleeding edge visible in one pixel.
 */
#include "platform/assets/AssetStore.h"

#include "support/ChildProcess.h"
#include "support/Wait.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;

class AssetStoreTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QImage sheet(40, 20, QImage::Format_ARGB32);
        sheet.fill(Qt::red);
        // Turns columns 20 to 39 blue: index 0 is (20, 0), index 399 is (39, 19).
        for (int index = 0; index < 400; ++index)
            sheet.setPixel(20 + index % 20, index / 20, 0xFF0000FF);
        ASSERT_TRUE(sheet.save(path("sheet.png")));
        // The frame "astray" would reach to (50, 30) on a sheet of 40 by 20, so it has to be
        // refused.
        write("sheet.json", R"({"frames": {
            "red": {"x": 0, "y": 0, "width": 20, "height": 20},
            "blue": {"x": 20, "y": 0, "width": 20, "height": 20},
            "astray": {"x": 30, "y": 10, "width": 20, "height": 20}}})");
        write("tick.ogg", "OggS");
    }

    [[nodiscard]] QString path(const QString& name) const { return folder.filePath(name); }

    void write(const QString& name, const QByteArray& content) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    /// Loads the queue and tells what the listeners heard, in order.
    QStringList load()
    {
        // The complete callback adds nothing to the list but ends the wait, so an empty queue
        // gives an empty list.
        QStringList heard;
        bool complete = false;
        store.loadQueue({.progress = [&](double done) { heard << QString::number(done, 'f', 2); },
                         .error = [&](const QString& error) { heard << error; },
                         .complete = [&] { complete = true; }});
        EXPECT_TRUE(waitUntil([&] { return complete; }));
        return heard;
    }

    // Declared before the store and so destroyed after it: the files outlast the store that reads
    // them.
    QTemporaryDir folder;
    AssetStore store;
};

TEST_F(AssetStoreTest, LoadsAQueueInOrderAndGoesOnPastWhatIsMissing)
{
    store.enqueueSound("tick", path("tick.ogg"));
    store.enqueueSound("gone", path("gone.ogg"));
    store.enqueueSpriteSheet(path("sheet.json"), path("sheet.png"));

    // The sheet and its JSON count as one of three steps. An item that fails still moves the
    // progress on, and its error comes before its number.
    EXPECT_THAT(load(), testing::ElementsAre("0.33", "cannot read " + path("gone.ogg"), "0.67",
                                             "frame outside the sheet: astray", "1.00"));
    EXPECT_EQ(store.getSound("tick").encoded(), "OggS");
    EXPECT_TRUE(store.getSound("gone").encoded().isEmpty());
    EXPECT_EQ(store.getTexture("blue").rendition({20, 20}).pixel(5, 5), 0xFF0000FF);
    EXPECT_EQ(store.getTexture("red").rendition({20, 20}).pixel(19, 19), 0xFFFF0000);
    EXPECT_FALSE(store.hasTexture("astray"));

    store.addTexture("added", store.getTexture("red"));
    store.purge();
    EXPECT_FALSE(store.hasTexture("red") || store.hasTexture("added"));
    EXPECT_TRUE(store.getSound("tick").encoded().isEmpty());
    EXPECT_THAT(load(), testing::IsEmpty());
}

TEST_F(AssetStoreTest, PackingKeepsEachFrameAsItWasAlsoWhereItIsShown)
{
    store.enqueueSpriteSheet(path("sheet.json"), path("sheet.png"));
    load();
    // This copy is taken before the packing and must count as packed afterwards, without being
    // fetched again.
    const Texture shownBefore = store.getTexture("blue");
    const QImage drawnBefore = shownBefore.rendition({20, 20});
    bool packed = false;
    store.packTextures([&] { packed = true; });
    EXPECT_TRUE(store.isPacking());
    ASSERT_TRUE(waitUntil([&] { return packed; }));
    EXPECT_FALSE(store.isPacking());

    EXPECT_EQ(store.getTexture("blue"), shownBefore);
    EXPECT_TRUE(shownBefore.isPacked());
    EXPECT_EQ(shownBefore.rendition({20, 20}), drawnBefore);
    // Each frame is packed alone, so that no colour of its neighbour runs into its edges.
    const QImage small = shownBefore.rendition({5, 5});
    EXPECT_EQ(small.pixel(0, 2), 0xFF0000FF);
    EXPECT_EQ(small.pixel(4, 2), 0xFF0000FF);
    EXPECT_EQ(store.getTexture("red").rendition({10, 10}).pixel(9, 5), 0xFFFF0000);

    // A purge drops a packing that is on its way.
    store.packTextures([&] { ADD_FAILURE() << "packed after a purge"; });
    store.purge();
    EXPECT_FALSE(store.isPacking());
    waitFor(200ms);
}

TEST_F(AssetStoreTest, APurgeDuringALoadDropsItsResults)
{
    store.enqueueSpriteSheet(path("sheet.json"), path("sheet.png"));
    bool heard = false;
    store.loadQueue({.progress = [&](double) { heard = true; },
                     .error = [&](const QString&) { heard = true; },
                     .complete = [&] { heard = true; }});
    store.purge();
    waitFor(200ms);
    EXPECT_FALSE(heard);
    EXPECT_FALSE(store.hasTexture("red"));

    // This picture was not written, so its sheet fails as a whole, with one error and none about
    // its frames. The load also shows that a purged store takes a new queue.
    store.enqueueSpriteSheet(path("sheet.json"), path("damaged.png"));
    EXPECT_THAT(load(), testing::ElementsAre("cannot read " + path("damaged.png"), "1.00"));
}

TEST_F(AssetStoreTest, APrefetchAsksNothingOfQtsPluginsBeforeTheApplicationObjectExists)
{
    // Qt's reader would look up its image plugins there, racing the application's constructor.
    const QByteArray printed = runScript("QT_DEBUG_PLUGINS=1 early_prefetch " + path("sheet.png") + " 2>&1");
    EXPECT_EQ(printed.left(printed.indexOf("application object")), "");
    // Without the marker, indexOf() gives -1 and the text compared above is empty, so that check
    // alone would pass on no output.
    EXPECT_TRUE(printed.contains("application object"));
}

TEST_F(AssetStoreTest, TheQueueTakesAPrefetchedPictureOnce)
{
    AssetStore::prefetchPicture(path("sheet.png")); // reads the file at once
    QImage green(40, 20, QImage::Format_ARGB32);
    green.fill(Qt::green);
    ASSERT_TRUE(green.save(path("sheet.png")));

    store.enqueueSpriteSheet(path("sheet.json"), path("sheet.png"));
    load();
    // Still blue although the file is green by now: the queue used the prefetched picture. After
    // the purge the file is read again and gives green.
    EXPECT_EQ(store.getTexture("blue").rendition({20, 20}).pixel(5, 5), 0xFF0000FF);

    store.purge();
    store.enqueueSpriteSheet(path("sheet.json"), path("sheet.png"));
    load();
    EXPECT_EQ(store.getTexture("blue").rendition({20, 20}).pixel(5, 5), 0xFF00FF00);
}

} // namespace
} // namespace velmora
