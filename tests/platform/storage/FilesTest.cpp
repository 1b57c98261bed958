/*
 * Tests path resolution, removal, reading and writing on real files inside a sandbox. The fixture
 * puts a link in the cache that leads to a folder outside it, and the tests check that neither
 * resolving nor removing gets through it.
 */
#include "platform/storage/Files.h"

#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

class FilesTest : public testing::Test
{
protected:
    FilesTest()
    {
        Files::write(outside + "/precious", "keep");
        Files::write(cache + "/old/brand/logo.png", "logo");
        QFile::link(outside, cache + "/old/link");
    }

    // Members are set up in this order, so the sandbox must stay ahead of the two folders.
    const Sandbox sandbox;
    const QString cache = Files::cacheFolder();
    const QString outside = Files::documentsFolder();
};

TEST_F(FilesTest, ResolvesOnlyPathsThatStayInside)
{
    EXPECT_EQ(Files::resolveInside(cache, "new//brand/../a.png"), cache + "/new/a.png");
    EXPECT_EQ(Files::resolveInside(cache + "/missing/", "old/"), cache + "/missing/old");
    // Paths that come back to the folder itself are refused as well as those that leave it,
    // including by way of the link.
    for (const char* path :
         {"", ".", "./", "old/..", "..", "../velmora2/a", "a/../../b", "/etc", "old/link/a"})
        EXPECT_EQ(Files::resolveInside(cache, path), std::nullopt) << path;
    // Cut at the null character, this would read as "..".
    EXPECT_EQ(Files::resolveInside(cache, QString("..") + QChar(0) + "a"), std::nullopt);
}

TEST_F(FilesTest, RemovesAFolderWithoutFollowingLinks)
{
    QFile::link(outside, cache + "/link");
    // A trailing slash usually means the link's target, yet only the link may go.
    EXPECT_TRUE(Files::remove(cache + "/link/"));
    EXPECT_TRUE(Files::remove(cache + "/old"));
    EXPECT_FALSE(Files::exists(cache + "/link") || Files::exists(cache + "/old"));
    EXPECT_EQ(Files::read(outside + "/precious"), "keep");
}

TEST_F(FilesTest, ReportsFailedReadsAndWrites)
{
    EXPECT_FALSE(Files::read(cache + "/missing"));
    // The parent is a file, so no folder can be made there.
    EXPECT_FALSE(Files::write(outside + "/precious/below", "x"));
    EXPECT_FALSE(Files::write(cache + "/old", "x"));
}

} // namespace
} // namespace velmora
