/*
 * Draws one scene with every kind of object and compares single pixels, first in the window and
 * then in a flattened picture. Further tests on that scene check that it survives a lost context
 * and that an idle stage draws no frames. The Texture tests need no stage: they compare
 * renditions, which are scaled and tinted copies of a picture, between textures, their frames and
 * their packed forms.
 */
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "support/StageTest.h"

#include <QSGRendererInterface>

#include <atomic>

namespace velmora {
namespace {

using namespace std::chrono_literals;

/// These run with the software renderer, and once more under OpenGL on a dense screen.
class Drawing : public StageTest
{
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        root.add<Quad>(375, 600, 0xFFFFFF);
        // The odd height gives the gradient an exact middle: the centre of row 50 lies at 50.5 /
        // 101 = 1/2, where 0xFE has come to 0x7F.
        root.add<Quad>(100, 101, 0x000000, 0x0000FE);
        root.addAt<Circle>(100, 0, 50, 0x00FF00);
        root.addAt<Polygon>(200, 0, QPolygonF({{0, 0}, {100, 0}, {0, 100}}), 0xFF00FF);

        // The left half is red and the right half white. The frame takes the white half, so red
        // seeping in at its left edge would spoil the tint that is probed at x 0.
        QImage sheet(40, 20, QImage::Format_RGB32);
        sheet.fill(Qt::red);
        for (int index = 0; index < 400; ++index)
            sheet.setPixel(20 + index % 20, index / 20, 0xFFFFFFFF);
        root.addAt<Image>(0, 110, Texture(sheet).frame({20, 0, 20, 20}), 0x804020).scaleToWidth(10);

        auto& mask = root.addAt<Mask>(100, 110, 50, 50);
        // Larger than its mask, which ends at (150, 160), so the probes at x 149 and 151 lie on
        // either side of the cut. Half-opaque black over white gives 0x7F.
        mask.add<Quad>(200, 200, 0x000000).setOpacity(0.5);

        // Turned about its centre and doubled, the 50 x 10 bar becomes 20 wide and 100 high. Its
        // position places the pivot, so it covers x 190 to 210 and y 250 to 350.
        auto& turned = root.addAt<Quad>(200, 300, 50, 10, 0xFF0000);
        turned.centrePivot();
        turned.setRotation(90);
        turned.setScale(2);

        // The colour has five digits on purpose: it is read as a number, 0x035642, and the probe
        // lies in the middle of the field.
        root.addAt<TextField>(0, 400, 200, 200, "", TextFormat{Font::Bold, 150})
            .setHtml("<font color='#35642'>I</font>");
    }

    static void expectTheScene(const std::function<QRgb(int, int)>& colour)
    {
        const struct {
            const char* what;
            QPoint at;
            QRgb colour;
        } probes[] = {
            {"middle of the gradient", {50, 50}, 0x00007F},  {"disc", {150, 50}, 0x00FF00},
            {"beside the disc", {105, 5}, 0xFFFFFF},         {"triangle", {210, 10}, 0xFF00FF},
            {"beside the triangle", {290, 90}, 0xFFFFFF},    {"edge of the tinted frame", {0, 115}, 0x804020},
            {"beside the frame", {11, 115}, 0xFFFFFF},       {"inside the mask", {149, 159}, 0x7F7F7F},
            {"outside the mask", {151, 159}, 0xFFFFFF},      {"end of the turned bar", {208, 255}, 0xFF0000},
            {"beside the turned bar", {215, 300}, 0xFFFFFF}, {"letter", {100, 500}, 0x035642},
        };
        for (const auto& probe : probes) {
            const QRgb seen = colour(probe.at.x(), probe.at.y());
            // Compares blue, green and red in turn and leaves alpha out. The tolerance of 3 allows
            // for rounding that differs between renderers.
            for (const int shift : {0, 8, 16})
                EXPECT_NEAR((seen >> shift) & 0xFF, (probe.colour >> shift) & 0xFF, 3) << probe.what;
        }
    }
};

TEST_F(Drawing, TheWindowAndAFlattenedPictureShowTheSame)
{
    expectTheScene([&](int x, int y) { return pixel(x, y); });
    expectTheScene([&](int x, int y) { return colourAt(root, QPointF(x, y)); });
}

TEST_F(Drawing, ThePictureReturnsAfterALostContext)
{
    const QImage before = stage.grabWindow();
    // Atomic because Qt may emit this signal from its render thread, and a lambda connected
    // without a context object runs in the emitting thread.
    std::atomic<bool> lost = false;
    const auto connection =
        QObject::connect(&stage, &QQuickWindow::sceneGraphInvalidated, [&] { lost = true; });

    stage.loseContext();
    EXPECT_TRUE(waitUntil([&] { return stage.grabWindow() == before; }));
    // The loss itself is checked just when this variable is set, as the software renderer has no
    // graphics context to lose.
    if (qEnvironmentVariableIsSet("VELMORA_TEST_PLATFORM")) {
        EXPECT_EQ(stage.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        EXPECT_TRUE(lost);
    }
    // Without a context object the connection would outlast the local flag that its lambda writes
    // to.
    QObject::disconnect(connection);
}

TEST_F(Drawing, AFrameIsDrawnOnlyAfterAChange)
{
    QObject counter;
    int frames = 0;
    QObject::connect(&stage, &QQuickWindow::afterAnimating, &counter, [&] { ++frames; });
    // Waits for the stage to settle. The count restarts with each try, so it is 0 once a full 300
    // ms has passed without a frame.
    ASSERT_TRUE(waitUntil([&] {
        frames = 0;
        waitFor(300ms);
        return frames == 0;
    }));
    root.add<Quad>(10, 10, 0x123456);
    EXPECT_TRUE(waitUntil([&] { return frames > 0; }));
}

TEST(Texture, ScalesDownByAveragingAndOnlyOnce)
{
    QImage stripes(64, 64, QImage::Format_RGB32);
    for (int index = 0; index < 64 * 64; ++index)
        stripes.setPixel(index % 64, index / 64, index % 4 == 0 ? 0xFFFFFFFF : 0xFF000000);
    const Texture texture(stripes);
    const QImage small = texture.rendition({8, 8});
    // Each small pixel covers eight columns, two of them white, so averaging gives 255 / 4, about
    // 64. Picking single columns would give 0 or 255.
    EXPECT_NEAR(qRed(small.pixel(3, 3)), 64, 2);
    // Equal cache keys mean the same image data: the copied texture finds the rendition that was
    // already made.
    EXPECT_EQ(Texture(texture).rendition({8, 8}).cacheKey(), small.cacheKey());
    EXPECT_TRUE(texture.frame({60, 60, 5, 5}).isNull());
}

TEST(Texture, APackedPictureIsDrawnPixelForPixelAsTheWholeOne)
{
    // Noise in every channel, with every degree of transparency, in each format that a picture is kept in.
    QImage noise(61, 37, QImage::Format_ARGB32);
    // qRgba() keeps the low byte of each product. The factors are odd, so every channel passes
    // through all 256 values within the 2257 pixels.
    for (int index = 0; index < 61 * 37; ++index)
        noise.setPixel(index % 61, index / 61, qRgba(index * 7, index * 13, index * 29, index * 3));
    QImage palette(61, 37, QImage::Format_Indexed8);
    palette.setColorTable({0xFF336699, 0x80FFFFFF, 0x00000000});
    for (int index = 0; index < 61 * 37; ++index)
        palette.setPixel(index % 61, index / 61, index % 3);
    const Texture sheet(noise);
    const std::pair<const char*, Texture> pictures[] = {
        {"transparent", sheet},
        {"opaque", Texture(noise.convertToFormat(QImage::Format_RGB888))},
        {"palette", Texture(palette)},
        // A frame shares its sheet's rows, and packs only its own.
        {"frame", sheet.frame({3, 5, 41, 29})},
    };
    for (const auto& [kind, whole] : pictures) {
        SCOPED_TRACE(kind);
        const Texture packed = whole.packed();
        ASSERT_TRUE(packed.isPacked());
        EXPECT_FALSE(whole.isPacked());
        EXPECT_EQ(packed.size(), whole.size());
        // Covers the natural size, a reduction, fractional sizes and a changed aspect ratio.
        for (const QSizeF size : {whole.size(), QSizeF(20, 11), QSizeF(40.4, 23.6), QSizeF(7, 30)}) {
            for (const QRgb tint : {Texture::NO_TINT, QRgb(0x40C0FF)})
                EXPECT_EQ(packed.rendition(size, tint), whole.rendition(size, tint)) << size.width() << tint;
        }
        // Columns 60 to 64 run past the right edge of each of these pictures, and packing must not
        // lose that bounds check.
        EXPECT_TRUE(packed.frame({60, 0, 5, 5}).isNull());
        EXPECT_EQ(packed.frame({1, 2, 9, 8}).rendition({9, 8}), whole.frame({1, 2, 9, 8}).rendition({9, 8}));
    }
    EXPECT_TRUE(Texture().packed().isNull());
}

} // namespace
} // namespace velmora
