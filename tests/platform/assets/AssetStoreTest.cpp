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
        for (int index = 0; index < 400; ++index)
            sheet.setPixel(20 + index % 20, index / 20, 0xFF0000FF);
        ASSERT_TRUE(sheet.save(path("sheet.png")));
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
        QStringList heard;
        bool complete = false;
        store.loadQueue({.progress = [&](double done) { heard << QString::number(done, 'f', 2); },
                         .error = [&](const QString& error) { heard << error; },
                         .complete = [&] { complete = true; }});
        EXPECT_TRUE(waitUntil([&] { return complete; }));
        return heard;
    }

    QTemporaryDir folder;
    AssetStore store;
};

TEST_F(AssetStoreTest, LoadsAQueueInOrderAndGoesOnPastWhatIsMissing)
{
    store.enqueueSound("tick", path("tick.ogg"));
    store.enqueueSound("gone", path("gone.ogg"));
    store.enqueueSpriteSheet(path("sheet.json"), path("sheet.png"));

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

TEST_F(AssetStoreTest, EachFrameKeepsOnlyThePixelsItNeedsAndOnlyItsOwnAlsoWhereItIsShown)
{
    store.enqueueSpriteSheet(path("sheet.json"), path("sheet.png"));
    load();
    const Texture shownBefore = store.getTexture("blue");
    const Texture redBefore = store.getTexture("red");
    QStringList asked;
    bool reduced = false;
    store.reduceTextures(
        [&](const QString& name, QSizeF size) {
            asked << name;
            EXPECT_EQ(size, QSizeF(20, 20));
            // Red asks for more than it has.
            return name == "blue" ? QSize(10, 8) : QSize(30, 30);
        },
        [&] { reduced = true; });
    EXPECT_THAT(asked, testing::UnorderedElementsAre("blue", "red"));
    EXPECT_TRUE(store.isReducing());
    ASSERT_TRUE(waitUntil([&] { return reduced; }));
    EXPECT_FALSE(store.isReducing());

    for (const Texture& blue : {store.getTexture("blue"), shownBefore}) {
        EXPECT_EQ(blue.size(), QSizeF(20, 20));
        EXPECT_EQ(blue.pixels(), QSize(10, 8));
        const QImage shown = blue.rendition({20, 20});
        EXPECT_EQ(shown.size(), QSize(10, 8));
        // Each frame is reduced alone, so that no colour of its neighbour runs into its edges.
        EXPECT_EQ(shown.pixel(0, 4), 0xFF0000FF);
    }
    EXPECT_EQ(store.getTexture("red").pixels(), QSize(20, 20));
    EXPECT_EQ(store.getTexture("red").rendition({10, 10}).pixel(9, 5), 0xFFFF0000);
    EXPECT_EQ(store.getTexture("red"), redBefore);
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

    store.enqueueSpriteSheet(path("sheet.json"), path("damaged.png"));
    EXPECT_THAT(load(), testing::ElementsAre("cannot read " + path("damaged.png"), "1.00"));
}

TEST_F(AssetStoreTest, APrefetchAsksNothingOfQtsPluginsBeforeTheApplicationObjectExists)
{
    // Qt's reader would look up its image plugins there, racing the application's constructor.
    const QByteArray printed = runScript("QT_DEBUG_PLUGINS=1 early_prefetch " + path("sheet.png") + " 2>&1");
    EXPECT_EQ(printed.left(printed.indexOf("application object")), "");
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
    EXPECT_EQ(store.getTexture("blue").rendition({20, 20}).pixel(5, 5), 0xFF0000FF);

    store.purge();
    store.enqueueSpriteSheet(path("sheet.json"), path("sheet.png"));
    load();
    EXPECT_EQ(store.getTexture("blue").rendition({20, 20}).pixel(5, 5), 0xFF00FF00);
}

} // namespace
} // namespace velmora
