/*
 * Checks the rules of the slot machine: how one reel brakes onto a target, how a play runs from
 * lever to result, and how the layout follows from config and picture sizes. The play tests share
 * a seeded random source and a clock moved by hand, and read a play through its pixel offsets,
 * which the fixture turns into symbol numbers. The layout tests start from a valid config and
 * picture set and damage it piece by piece.
 */
#include "platform/core/Random.h"
#include "screens/game/slotMachine/SlotLayout.h"
#include "vos/GameConfigVO.h"

#include <gmock/gmock.h>

#include <set>

namespace velmora {
namespace {

using PerReel = SlotPlay::PerReel;
using testing::ElementsAre;

/// The position after each step of a stop, before the reel is set on its target.
std::vector<int> stop(Reel& reel, int targetSymbol)
{
    reel.getCurrentAndTargetPosition(targetSymbol);
    std::vector<int> positions;
    // brake() returns true when it sets the reel on its target, so the last entry is the place
    // just before that. The cap ends the loop if a reel never stops.
    do {
        reel.turn();
        positions.push_back(reel.position());
    } while (!reel.brake() && positions.size() < 10'000);
    return positions;
}

TEST(Reel, SlowsDownInWholePixels)
{
    Reel reel(100, 30);
    // 1234 wraps to 34 on a strip of 6 symbols of 100 pixels. The speed drops by one pixel a turn:
    // 34 + 30 = 64, + 29 = 93, + 28 = 121, + 27 = 148.
    reel.reset(1234);
    const std::vector<int> positions = stop(reel, 3);
    EXPECT_THAT(std::vector(positions.begin(), positions.begin() + 4), ElementsAre(64, 93, 121, 148));
    EXPECT_EQ(positions.size(), 55);
    EXPECT_EQ(positions.back(), 904);
    EXPECT_EQ(reel.position(), 900);
}

TEST(Reel, StopsFourToNineSymbolsAheadWhateverItsSpeed)
{
    for (const double speed : {45.0, 0.0, 4.9, -3.0, UNSET_REAL, 1e300}) {
        // Position 299 lies in symbol 2, so the stop falls on index 6 to 11. Target 1 gives 7, and
        // target 2 gives 8 because index 2 is too near.
        for (const auto& [target, index] : {std::pair{2, 8}, {0, 6}, {5, 11}, {1, 7}}) {
            Reel reel(100, speed);
            reel.reset(299);
            stop(reel, target);
            EXPECT_EQ(reel.position(), index * 100) << "speed " << speed << ", target " << target;
        }
    }
}

class SlotRules : public testing::Test
{
protected:
    static constexpr int HEIGHT = 100;

    SlotPlay playOf(std::vector<SpinVO> spins, int minDelay = 0, int maxDelay = 0)
    {
        return {{HEIGHT, 45, minDelay, maxDelay}, std::move(spins), random};
    }

    static PerReel symbolsOf(const SlotPlay& play)
    {
        PerReel symbols = play.shownOffsets();
        for (int& symbol : symbols) {
            EXPECT_EQ(symbol % HEIGHT, 0);
            symbol /= HEIGHT;
        }
        return symbols;
    }

    static bool isTriple(const PerReel& symbols) { return std::ranges::count(symbols, symbols[0]) == 3; }

    std::optional<std::size_t> step(SlotPlay& play) { return play.updateGame(now += 50); }

    PerReel spin(SlotPlay& play)
    {
        EXPECT_TRUE(play.pullLever(now));
        for (int steps = 0; steps < 1000 && !play.isSettled(); ++steps)
            step(play);
        return symbolsOf(play);
    }

    Random random{1};
    qint64 now = 0;
};

TEST_F(SlotRules, EachPrizeLandsOnItsTripleAndTheNextSpinGoesOnFromThere)
{
    SlotPlay play = playOf({{1}, {2}, {3}, {4}, {5}, {6}});
    // Prize n shows symbol 6 - n, so prize 1 ends on 5 and prize 6 on 0. nextSpin() is true while
    // spins remain and leaves the reels where they stopped.
    for (const int symbol : {5, 4, 3, 2, 1, 0}) {
        EXPECT_THAT(spin(play), ElementsAre(symbol, symbol, symbol));
        EXPECT_TRUE(play.isWin());
        EXPECT_EQ(play.nextSpin(), symbol > 0);
        EXPECT_THAT(symbolsOf(play), ElementsAre(symbol, symbol, symbol));
    }
}

TEST_F(SlotRules, TheOpeningALossAndAnUnknownPrizeShowAnythingButATriple)
{
    std::set<PerReel> openings;
    std::set<PerReel> losses;
    for (int round = 0; round < 3000; ++round) {
        SlotPlay play = playOf({{std::array{0, 7, -1}[round % 3]}});
        openings.insert(symbolsOf(play));
        losses.insert(spin(play));
        ASSERT_FALSE(play.isWin());
    }
    for (const auto& seen : {openings, losses}) {
        // 6 x 6 x 6 = 216 combinations less the 6 triples leaves 210, and 3000 rounds are enough
        // to meet them with this seed.
        EXPECT_EQ(seen.size(), 210);
        EXPECT_TRUE(std::ranges::none_of(seen, isTriple));
    }
}

TEST_F(SlotRules, TheLeverIsDownForTheDelayAndTheReelsThenStopInTurn)
{
    SlotPlay play = playOf({{1}, {0}}, 200, 200);
    const PerReel opening = play.shownOffsets();
    step(play);
    EXPECT_EQ(play.shownOffsets(), opening);
    EXPECT_EQ(play.spinsLeft(), 2);

    ASSERT_TRUE(play.pullLever(now));
    EXPECT_EQ(play.spinsLeft(), 1);
    // The pull is at 50 ms and the delay is 200 ms. The lever goes down with the first update, at
    // 100, and is up again at 250. A second pull is refused throughout.
    for (const bool down : {false, true, true, true, false}) {
        EXPECT_EQ(play.isLeverDown(), down);
        EXPECT_FALSE(play.pullLever(now));
        step(play);
    }

    std::vector<std::size_t> order;
    for (int steps = 0; steps < 1000; ++steps) {
        const PerReel before = play.shownOffsets();
        if (const auto stopped = step(play))
            order.push_back(*stopped);
        // Reel order.size() is the one now braking; those after it must still run at full speed,
        // 45 pixels a step, wrapping at 600.
        for (std::size_t waiting = order.size() + 1; waiting < 3; ++waiting)
            ASSERT_EQ(play.shownOffsets()[waiting], (before[waiting] + 45) % 600);
    }
    EXPECT_THAT(order, ElementsAre(0, 1, 2));
    // A spin is left, but the lever stays locked until nextSpin() is called.
    EXPECT_FALSE(play.pullLever(now));
}

class SlotLayouts : public testing::Test
{
protected:
    static Texture picture(int width, int height)
    {
        return Texture(QImage(width, height, QImage::Format_RGB32));
    }

    SlotLayouts() { pictures.symbols.fill(square); }

    const Texture square = picture(10, 10);
    SlotPictures pictures{square, picture(720, 500), square, {}, picture(160, 100),
                          square, picture(40, 50),   square};
    GameConfigVO config{.sm_gameLever = "600, 60, 110, 285",
                        .sm_gameXCoordinates = "100,260.5,420",
                        .sm_gameSymbolDimensions = "145,220",
                        .sm_gameYCoordinate = 158,
                        .sm_gameSymbolScale = 0.75};
};

TEST_F(SlotLayouts, FollowsTheMachinesPicture)
{
    // The screen is given upright and laid out on its side, 1920 x 1080. The 720 x 500 picture is
    // scaled by 2, so the lever's x 600 becomes 1200 and its y 60 becomes 120 + 40, the margin
    // above the machine.
    const SlotLayout layout = SlotLayout::make(config, pictures, {1080, 1920}).value();
    EXPECT_EQ(layout.machine, QRectF(0, 40, 1440, 1000));
    EXPECT_EQ(layout.lever, QRectF(1200, 160, 220, 570));
    // The icon is 145 x 0.75 x 2 = 217.5, rounded to 218. It is centred in a reel 290 wide, so the
    // first x is 200 + 36 = 236.
    EXPECT_EQ(layout.reelIconHeight, 218);
    EXPECT_EQ(layout.reelBackground, QRectF(200, 316, 930, 440));
    EXPECT_THAT(layout.reels, ElementsAre(QPointF(236, 536), QPointF(557, 536), QPointF(876, 536)));
    EXPECT_EQ(layout.spinsPanel, QRectF(1488, 270, 432, 540));
    EXPECT_EQ(layout.popup, QSizeF(1036, 648));
    EXPECT_EQ(layout.okayButton, QSizeF(130, 130));
    EXPECT_EQ(layout.particle, QSizeF(42, 42));

    const SlotLayout tall = SlotLayout::make(config, pictures, {1080, 2340}).value();
    // On the longer screen the height is the limit: 1080 / 500 = 2.16, and 720 x 2.16 is cut to
    // 1555.
    EXPECT_EQ(tall.machine, QRectF(0, 0, 1555, 1080));
    EXPECT_EQ(tall.deviceScale, 1080 / 405.0);
    EXPECT_EQ(SlotLayout::make(config, pictures, {1080, 1440})->deviceScale, 2);
}

TEST_F(SlotLayouts, RefusesWhatCannotBeDrawnOrPlayed)
{
    const auto isRefused = [&](auto member, const auto& value) {
        GameConfigVO damaged = config;
        damaged.*member = value;
        return !SlotLayout::make(damaged, pictures, {540, 960});
    };
    for (const char* text : {"", "100,260", "100,x,420", "100,260,1e30", "100,inf,420"})
        EXPECT_TRUE(isRefused(&GameConfigVO::sm_gameXCoordinates, text)) << text;
    for (const char* text : {"145", "0,220", "145,nan", "145,1e9"})
        EXPECT_TRUE(isRefused(&GameConfigVO::sm_gameSymbolDimensions, text)) << text;
    // The last lever is well formed, but 1000 lies beyond the 720 pixels of the machine's picture.
    for (const char* text : {"600,60,110", "600,60,0,285", "nan,60,110,285", "1000,60,110,285"})
        EXPECT_TRUE(isRefused(&GameConfigVO::sm_gameLever, text)) << text;
    for (const double scale : {0.0, -1.0, UNSET_REAL, 1e12})
        EXPECT_TRUE(isRefused(&GameConfigVO::sm_gameSymbolScale, scale)) << scale;
    EXPECT_TRUE(isRefused(&GameConfigVO::sm_gameYCoordinate, std::numeric_limits<int>::max()));

    // Comes last: isRefused() reads the same pictures, so after this it would be true for a good
    // config as well.
    pictures.symbols[3] = {};
    EXPECT_FALSE(SlotLayout::make(config, pictures, {540, 960}));
}

} // namespace
} // namespace velmora
