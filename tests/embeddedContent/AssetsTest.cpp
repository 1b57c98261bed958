/*
 * Checks the pictures and sounds that the program and its asset package hold, partly by name and
 * partly by measuring pixels. Small helpers turn a texture into an image, tell whether it is flat
 * and count its opaque pixels. Tests that use the app's managers start it or sign in first, then
 * fetch textures and game settings from the running app, and do so again after each change of
 * brand or stage size. The last two tests set the pictures against the layout and coordinates that
 * the games use.
 */
#include "embeddedContent/SoundEffects.h"
#include "platform/core/Numbers.h"
#include "platform/storage/ImageCodec.h"
#include "screens/game/laneSwitch/LaneSwitchLayout.h"
#include "state/GameController.h"
#include "support/AppTest.h"
#include "vos/PackagePictures.h"

#include <QPainter>
#include <QResource>

namespace velmora {
namespace {

using Assets = AppTest;

QImage pixelsOf(const Texture& texture)
{
    // This format holds a pixel in one 32-bit word, which isFlat() relies on when it reads whole
    // lines as QRgb.
    return texture.rendition(texture.size()).convertToFormat(QImage::Format_ARGB32);
}

/// A picture of one colour throughout: drawn blank, or a placeholder fill.
bool isFlat(const Texture& texture)
{
    const QImage image = pixelsOf(texture);
    // The first pixel is the measure for all the others, so one that differs is enough to end the
    // search. Callers rule out a null texture before they ask.
    const auto* first = reinterpret_cast<const QRgb*>(image.constScanLine(0));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(line, line + image.width(), [&](QRgb pixel) { return pixel != first[0]; }))
            return false;
    }
    return true;
}

/// How many pixels of `area` are at least `alpha` opaque.
int opaqueIn(const QImage& image, const QRect& area, int alpha = 240)
{
    // QRect's right and bottom edges are inclusive: a width of 10 from 5 ends at 14, hence the <=
    // below. An empty area has its right or bottom edge before its start and counts 0.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qAlpha(image.pixel(x, y)) >= alpha;
    return count;
}

Texture packagePicture(const ImageItem& item)
{
    return AppController::getInstance().getAppAssetManager()->getTexture(item.filename);
}

QList<int> numbersOf(const QString& text)
{
    QList<int> numbers;
    // A part that is no number becomes 0, and an empty string still gives one entry. Callers check
    // the count before they index.
    for (const QString& part : text.split(','))
        numbers.append(part.toInt());
    return numbers;
}

TEST(EmbeddedSpriteSheet, ReadsTheSameWithoutQtAsWithIt)
{
    // The start decodes it before Qt may be used.
    const QByteArray png = QResource(":/embedded/texture_atlas_0.png").uncompressedData();
    // Points into the byte array, which must outlive the decoding.
    const auto* start = reinterpret_cast<const std::byte*>(png.constData());
    const QImage early = imageOf(decodePngWithoutQt({start, start + png.size()}));
    ASSERT_FALSE(early.isNull());
    EXPECT_EQ(early, decodeImage(png));
}

TEST_F(Assets, TheProgramHoldsEveryFrameAndSound)
{
    start();
    QStringList frames{"cross",          "arrow_right", "question",  "log_out",   "loginBanner", "qelLogo",
                       "vudoVoriBanner", "npsBanner",   "greenTick", "arrowDown", "backBtn"};
    for (const QString icon : {"Home", "Perform", "Learn", "Play", "Engage", "Nps", "Rewards", "Information",
                               "Profile", "Contact", "Switch", "Mail", "Lock"})
        frames << "icon" + icon;
    for (const QString brand : {"marlo", "tavi", "brenmor", "daltor", "marloPro"})
        frames << brand + "Badge" << brand + "Strapline";

    // Sheet frames carry a four-digit suffix, so "iconHome" is looked up as "iconHome0000". A null
    // texture is tested first, so that isFlat() gets one with pixels.
    for (const QString& frame : frames) {
        const Texture texture = app().getSpriteSheetManager()->getTexture(frame + "0000");
        EXPECT_FALSE(texture.isNull() || isFlat(texture)) << frame.toStdString();
    }
    // "OggS" is the mark that opens an Ogg page, so this tells real sound data from an empty or
    // wrong entry.
    for (const QString sound : SoundEffects::all)
        EXPECT_TRUE(app().getSoundManager()->getSound(sound).encoded().startsWith("OggS"))
            << sound.toStdString();
}

TEST_F(Assets, ThePackageHoldsEveryPictureThatItNamesForEachBrand)
{
    for (const int brand : standin::accounts::salesExecutive.brandIds) {
        startSignedIn(standin::accounts::salesExecutive, {}, brand);
        // Makes sure that the sign-in took the brand asked for; otherwise the pictures of one
        // brand could be checked again under another's number.
        EXPECT_EQ(app().getAppConfig()->currentBrandID, brand);
        const auto pictures =
            packagePictures(*app().getAppConfig(), *GameController::getInstance().getGameConfig());
        // The loop below can't notice a picture that has dropped out of the list, but the count
        // does.
        EXPECT_EQ(pictures.size(), 46U);
        for (const ImageItem& item : pictures) {
            const Texture texture = app().getAppAssetManager()->getTexture(item.filename);
            EXPECT_FALSE(texture.isNull() || isFlat(texture)) << item.img.toStdString();
        }
    }
}

// A sound that the games' settings name must be one that the program holds, or the game plays nothing.
TEST_F(Assets, TheGamesNameOnlySoundsThatTheProgramHolds)
{
    startSignedIn();
    const GameConfigVO& game = *GameController::getInstance().getGameConfig();
    for (const QString& sound :
         {game.ls_gameSongNameTavi, game.ls_gameSongNameDaltor, game.ls_gameSongNameBrenmor,
          game.ls_gameSongNameMarlo, game.ls_gameSongNameMarloPro, game.sm_gameAudioSong,
          game.sm_gameAudioGameCountDown, game.sm_gameAudioQuizCountDown, game.sm_gameAudioPop,
          game.sm_gameAudioShoot, game.sm_gameAudioCleared, game.sm_gameAudioBonusFreeze,
          game.sm_gameAudioBonusBomb, game.sm_gameAudioFreezeCountDown})
        EXPECT_TRUE(std::ranges::find(SoundEffects::all, sound) != SoundEffects::all.end())
            << sound.toStdString();
}

// The road is scaled to the stage's height, so its lane lines move against the lanes as stages grow taller.
TEST_F(Assets, TheRoadsLaneLinesRunBetweenTheCarsOnPhonesFrom16To20By9)
{
    // The ratios of height to width run from 960 / 540, about 1.78, to 2400 / 1080, about 2.22.
    for (const QSize size : {QSize(540, 960), QSize(720, 1280), QSize(1080, 2340), QSize(1080, 2400)}) {
        startSignedIn(standin::accounts::salesExecutive, {.size = size});
        const GameConfigVO& config = *GameController::getInstance().getGameConfig();
        const LaneSwitchLayout layout = LaneSwitchLayout::measure(config).value();

        // Half the width of the widest car, leaving out the clear margin of its picture and its soft shadow.
        double halfCar = 0;
        for (int type = 0; type < LaneSwitchLayout::LANES; ++type) {
            const QImage car = pixelsOf(packagePicture(config.ls_gameEnemy.at(type)));
            // The edges start crossed over, so the first pixel that is opaque enough sets both.
            // The right edge is exclusive, which makes right - left the width in pixels.
            int left = car.width();
            int right = 0;
            for (int y = 0; y < car.height(); ++y)
                for (int x = 0; x < car.width(); ++x)
                    if (qAlpha(car.pixel(x, y)) >= 128) {
                        left = std::min(left, x);
                        right = std::max(right, x + 1);
                    }
            // Converts the opaque width from picture pixels to the width on the stage and halves
            // it. A car laid out 100 wide, whose picture is 200 wide and opaque from 20 up to 180,
            // gives 100 * 160 / 200 / 2 = 40.
            halfCar =
                std::max(halfCar, layout.enemyTypes.at(type).width() * (right - left) / car.width() / 2);
        }

        const QImage road = pixelsOf(packagePicture(config.ls_gameBackground));
        const double scale = double(size.height()) / road.height();
        // The road is centred, so its left edge is negative when it is wider than the stage. A 540
        // by 960 picture on a 1080 by 2400 stage is scaled by 2.5 to a width of 1350 and starts at
        // -135. Stage x 540 then reads picture column (540 + 135) / 2.5 = 270, its middle.
        const double roadLeft = (size.width() - road.width() * scale) / 2;
        for (int lane = 0; lane < LaneSwitchLayout::LANES; ++lane) {
            const int centre = layout.laneCentre(lane);
            // Tries each column that the widest car covers when centred in the lane, in the row at
            // half the picture's height.
            for (int x = toInt(centre - halfCar); x <= toInt(centre + halfCar); ++x) {
                // The lines are the only bright marks on the asphalt.
                const QRgb asphalt = road.pixel(toInt((x - roadLeft) / scale), road.height() / 2);
                EXPECT_LT(qGray(asphalt), 128) << size.height() << " high, lane " << lane << ", x " << x;
            }
        }
    }
}

// The reels turn behind the cabinet picture, at places that the settings give in its pixels.
TEST_F(Assets, TheCabinetShowsTheReelsOnlyThroughItsWindowsAndItsLeverLiesInItsTapArea)
{
    for (const int brand : standin::accounts::salesExecutive.brandIds) {
        startSignedIn(standin::accounts::salesExecutive, {}, brand);
        const GameConfigVO& config = *GameController::getInstance().getGameConfig();
        const QList<int> lefts = numbersOf(config.sm_gameXCoordinates);
        const QList<int> window = numbersOf(config.sm_gameSymbolDimensions);
        const QList<int> lever = numbersOf(config.sm_gameLever);
        // These counts must hold before the elements are read below, so a wrong one ends the test.
        ASSERT_EQ(lefts.size(), 3);
        ASSERT_EQ(window.size(), 2);
        ASSERT_EQ(lever.size(), 4);
        // Spans from the left edge of the first window to the right edge of the last. With lefts
        // of 100, 200 and 300 and a window width of 80, the strip is 300 + 80 - 100 = 280 wide.
        const QRect strip(lefts.front(), config.sm_gameYCoordinate, lefts.back() + window[0] - lefts.front(),
                          window[1]);
        const QRect tapArea(lever[0], lever[1], lever[2], lever[3]);

        std::map<QString, QImage> cabinets;
        for (const ImageItem& item : {config.sm_gameSlotup, config.sm_gameSlotdown}) {
            const QImage cabinet = pixelsOf(app().getAppAssetManager()->getTexture(item.filename));
            ASSERT_TRUE(cabinet.rect().contains(strip) && cabinet.rect().contains(tapArea))
                << item.img.toStdString();
            // The symbols show clearly in the middle of each window; elsewhere the strip stays hidden.
            QImage outsideWindows = cabinet;
            // Painting detaches this copy from the cabinet picture, which stays unpainted for the
            // checks of the windows and the lever.
            QPainter painter(&outsideWindows);
            for (const int left : lefts) {
                const QRect reel(left, strip.top(), window[0], window[1]);
                // The middle half of the window in both directions. A window of 80 by 120 at (100,
                // 50) has its centre at (139, 109), so the middle starts at (119, 79) and measures
                // 40 by 60. The rim is left out, as the frame may shade it.
                const QRect middle(reel.center() - QPoint(reel.width() / 4, reel.height() / 4),
                                   reel.size() / 2);
                EXPECT_EQ(opaqueIn(cabinet, middle, 128), 0) << item.img.toStdString() << " at " << left;
                // Black is fully opaque, so the windows pass the count below and only a gap
                // outside them can make it fall short.
                painter.fillRect(reel, Qt::black);
            }
            // Painting has to be finished before the image is read.
            painter.end();
            EXPECT_EQ(opaqueIn(outsideWindows, strip), strip.width() * strip.height())
                << item.img.toStdString();
            // Kept under its name because the lever check needs both positions at once.
            cabinets[item.img] = cabinet;
        }

        // Nothing of the raised lever sticks out above its area, and its knob leaves the area's upper half
        // when it is pulled.
        const QImage& up = cabinets.at(config.sm_gameSlotup.img);
        const QImage& down = cabinets.at(config.sm_gameSlotdown.img);
        // With a limit of 1 even the faintest pixel counts. The area runs from the picture's top
        // edge to just above the tap area.
        EXPECT_EQ(opaqueIn(up, QRect(tapArea.left(), 0, tapArea.width(), tapArea.top()), 1), 0);
        const QRect upperHalf(tapArea.topLeft(), QSize(tapArea.width(), tapArea.height() / 2));
        // The factor leaves room for parts of the cabinet that are opaque in both pictures. With
        // 1000 opaque pixels when raised, 249 when pulled pass and 250 fail.
        EXPECT_GT(opaqueIn(up, upperHalf), 4 * opaqueIn(down, upperHalf));
    }
}

} // namespace
} // namespace velmora
