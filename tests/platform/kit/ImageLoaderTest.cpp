/*
 * Loads pictures from a scripted server and measures where the loader draws them. The test waits
 * for the finished signal, then compares the box of visible pixels with the one expected for the
 * fit. A failed load must report false and leave that box empty.
 */
#include "platform/kit/ImageLoader.h"

#include "platform/display/Canvas.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/ImageCodec.h"
#include "support/ScriptedServer.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

/// The box, in the loader's coordinates, around what it draws.
QRect ink(const ImageLoader& loader)
{
    // The area reaches 100 units beyond the loader's box on all sides, so overflow is seen too.
    // Scaling to 300 by 300 gives one pixel per unit: pixel (100, 125) is the point (0, 25).
    const QRectF area(-100, -100, 300, 300);
    const QImage image = flatten(loader, area).scaled(300, 300);
    QRect box;
    for (int index = 0; index < 300 * 300; ++index) {
        if (qAlpha(image.pixel(index % 300, index / 300)) > 0)
            box |= QRect(index % 300 - 100, index / 300 - 100, 1, 1);
    }
    return box;
}

TEST(ImageLoader, ShowsAPictureToItsFitAndNothingOfAFailedLoad)
{
    ScriptedServer server;
    HttpClient client;
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    server.replies["/wide.png"] = ScriptedServer::reply(200, encodePng(wide));
    // The body is a sound picture, so only the status can make this load fail.
    server.replies["/missing.png"] = ScriptedServer::reply(404, encodePng(wide));
    server.replies["/page.png"] = ScriptedServer::reply(200, "<html><img src='x'></html>");

    // The picture is 200 by 100 and the box 100 by 100. Width scales by 0.5 to 100 by 50, centred
    // at y = 25; Height and Cover keep 200 by 100, centred at x = -50.
    const struct {
        const char* path;
        ImageLoader::Fit fit;
        std::optional<QRect> shown;
    } cases[] = {
        {"/wide.png", ImageLoader::Fit::Width, QRect(0, 25, 100, 50)},
        {"/wide.png", ImageLoader::Fit::Height, QRect(-50, 0, 200, 100)},
        {"/wide.png", ImageLoader::Fit::Cover, QRect(-50, 0, 200, 100)},
        {"/missing.png", ImageLoader::Fit::Cover, std::nullopt},
        {"/page.png", ImageLoader::Fit::Cover, std::nullopt},
    };
    for (const auto& [path, fit, shown] : cases) {
        SCOPED_TRACE(path + std::to_string(int(fit)));
        ImageLoader loader(100, 100, server.url(path), fit);
        std::optional<bool> finished;
        // The connection comes after construction, so a result announced inside the constructor
        // would be missed and the wait would fail.
        loader.finished.connect(loader.lifetime(), [&](bool hasPicture) { finished = hasPicture; });
        ASSERT_TRUE(waitUntil([&] { return finished.has_value(); }));
        EXPECT_EQ(*finished, shown.has_value());
        EXPECT_EQ(ink(loader), shown.value_or(QRect()));
    }
}

} // namespace
} // namespace velmora
