/*
 * Checks the rules of the lane game without a screen: how rows of cars are drawn, move, queue and
 * hit, and how a play counts score, lives, seconds and levels. ScriptedRandom supplies the draws,
 * so positions and speeds can be worked out by hand. Some tests work on Traffic alone; the others
 * call begin(), so they change config and launch before it. From then on updateGame() is a step of
 * movement and onIncrementClockTimerTick() a second of the clock.
 */
#include "screens/game/laneSwitch/LaneSwitchPlay.h"

#include "support/fakes/ScriptedRandom.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;
using enum LaneSwitchPlay::TouchState;

/// Lanes of 230 pixels with their centres at 195, 425, 655 and 885.
const LaneSwitchLayout LAYOUT{
    .stage = {1080, 1920},
    .borderWidth = 80,
    .playerOffsetY = 1680,
    .playerSpeed = 15,
    .playerPoses = {QSizeF(200, 360), QSizeF(200, 360), QSizeF(200, 360)},
    .enemyTypes = {QSizeF(200, 300), QSizeF(200, 300), QSizeF(200, 300), QSizeF(200, 300)},
    .tyreLeft = {80, 240},
    .tyreRight = {80, 240},
};

// In order: the steps between rows, the lowest and highest speed, the fewest and most free lanes,
// and the points per step. Four free lanes out of four leave no cars.
constexpr LaneSwitchLevel EMPTY_ROAD{100, 5, 5, 4, 4, 2};

class LaneSwitchRules : public testing::Test
{
protected:
    LaneSwitchRules()
    {
        config.ls_gameLevel.fill(EMPTY_ROAD);
        config.ls_gamePlayerCollisionAreaPercentage = 0.7;
        config.ls_gameTyreSpeedMultiplier = 5;
    }

    LaneSwitchPlay begin()
    {
        LaneSwitchPlay play(LAYOUT, config, launch, random);
        play.resetGame();
        return play;
    }

    /// The zeros of an empty script put a single car into the third lane.
    void addCar(double speed) { traffic.addEnemy({0, speed, speed, 3, 3, 0}, random); }

    GameConfigVO config;
    GameDataLaneSwitchVO launch{.time = 90, .pointsForWin = 100, .continues = 3};
    ScriptedRandom random;
    Traffic traffic{LAYOUT};
};

TEST_F(LaneSwitchRules, ARowDrawsItsGapsItsLanesAndThenEachCarsSpeedAndType)
{
    // Speeds and types come out by rounding: over the range from 5.5 to 7.5, a draw of 0.24 adds
    // 0.48, so nothing, while 0.25 adds 0.5, so a whole 1. Over four types, 0.166 gives 0.498 and
    // the first, 0.167 gives 0.501 and the second.
    random.draws = {/* gaps */ 0.49,
                    /* lanes */ 0.99, 0.9,   0,    0,
                    /* cars */ 0.24,  0.166, 0.25, 0.167, 0.75, 0.834};
    traffic.addEnemy({0, 5.5, 7.5, 1, 2, 0}, random);

    EXPECT_TRUE(random.draws.empty());
    EXPECT_THAT(traffic.enemies(),
                ElementsAre(testing::FieldsAre(Enemy::TYPE_1, 5.5, QPointF(195, -150), testing::_),
                            testing::FieldsAre(Enemy::TYPE_2, 6.5, QPointF(655, -150), testing::_),
                            testing::FieldsAre(Enemy::TYPE_4, 7.5, QPointF(885, -150), testing::_)));
}

TEST_F(LaneSwitchRules, ARowAlwaysLeavesALaneFree)
{
    for (const auto& [gaps, cars] : {std::pair{-3, 3}, {0, 3}, {2, 2}, {4, 0}, {INT_MAX, 0}}) {
        traffic.resetEnemies();
        traffic.addEnemy({0, 5, 5, gaps, gaps, 0}, random);
        EXPECT_EQ(std::ssize(traffic.enemies()), cars) << gaps;
    }
}

TEST_F(LaneSwitchRules, OnlyAnOverlapBelowThePlayersTopIsAHit)
{
    const struct {
        int playerTop;
        QRectF hitBox;
        bool hit;
    } cases[] = {
        // The car comes to cover x 555 to 755 and y 700 to 1000.
        {0, {600, 1000, 50, 50}, false}, {0, {600, 999, 50, 50}, true},     {0, {600, 650, 50, 50}, false},
        {0, {600, 651, 50, 50}, true},   {0, {505, 800, 50, 50}, false},    {0, {506, 800, 50, 50}, true},
        {0, {755, 800, 50, 50}, false},  {0, {754, 800, 50, 50}, true},     {0, {600, 800, 0, 0}, false},
        {999, {600, 900, 50, 50}, true}, {1000, {600, 900, 50, 50}, false},
    };
    for (int row = 0; const auto& [playerTop, hitBox, hit] : cases) {
        traffic.resetEnemies();
        // A single step of 1000 takes the car's centre from -150 to 850; edges that merely touch
        // it are no hit.
        addCar(1000);
        EXPECT_EQ(traffic.advance(playerTop, hitBox), hit) << "case " << row++;
    }
}

TEST_F(LaneSwitchRules, ACarGoesOnceItIsWhollyBelowTheStage)
{
    // From -150 the centre goes to 2070 and the top to 1920, the stage's edge, where the car still
    // stays; one pixel more removes it.
    addCar(2220);
    addCar(2221);
    std::ignore = traffic.advance(1500, {});
    ASSERT_EQ(traffic.enemies().size(), 1U);
    EXPECT_EQ(traffic.enemies().front().box().top(), 1920);
}

TEST_F(LaneSwitchRules, ACarThatCatchesUpGoesOnAtTheWholePartOfTheSlowerSpeed)
{
    for (const auto& [ahead, behind, both] : {std::array{5.5, 7.5, 5.0}, {6.0, 6.8, 6.0}}) {
        traffic.resetEnemies();
        addCar(ahead);
        // New cars start with their bottom at 0, so the first must be out of the way, or the two
        // would touch at once.
        while (traffic.enemies().front().box().top() < 20)
            std::ignore = traffic.advance(1500, {});
        addCar(behind);
        traffic.matchSpeeds();
        EXPECT_EQ(traffic.enemies().back().speed, behind);

        // The gap of 24.5 pixels closes by 2 a step and the one of 24 by 0.8, so a hundred steps
        // are enough for both.
        for (int step = 0; step < 100; ++step) {
            std::ignore = traffic.advance(1500, {});
            traffic.matchSpeeds();
        }
        EXPECT_THAT(traffic.enemies(), testing::Each(testing::Field(&Enemy::speed, both)));
    }
}

TEST_F(LaneSwitchRules, RowsComeOneStepLaterThanTheSpawnTimeAndNeverPileUpWithoutEnd)
{
    config.ls_gameVaryEnemySpeed = false;
    config.ls_gameLevel[0] = {2, 0, 50, 1, 1, INT_MAX};
    LaneSwitchPlay play = begin();
    std::vector<std::size_t> cars;
    for (int step = 0; step < 6; ++step) {
        // A row of three cars takes eleven draws: one for the gaps, four for the lanes and two for
        // each car.
        random.draws.assign(11, 0.9);
        play.updateGame(TOUCH_NONE);
        cars.push_back(play.enemies().size());
    }
    // resetGame() puts out the first row; with a spawn time of 2 the next ones follow on steps 3
    // and 6.
    EXPECT_THAT(cars, ElementsAre(3, 3, 6, 6, 6, 9));
    EXPECT_EQ(play.enemies().back().centre.y(), -150); // at the minimum speed
    EXPECT_EQ(play.score(), INT_MAX);

    for (std::size_t row = 0; row < Traffic::MOST_CARS + 10; ++row)
        addCar(0);
    EXPECT_EQ(traffic.enemies().size(), Traffic::MOST_CARS);
}

TEST_F(LaneSwitchRules, TheCarBouncesOnlyWhilePushedPastAnEdge)
{
    for (const auto& [side, edge] : {std::pair{LEFT_TOUCH_DOWN, 180}, {RIGHT_TOUCH_DOWN, 900}}) {
        LaneSwitchPlay play = begin();
        // From 540 to 180 are 24 steps of 15, and the 25th is the first to push past the edge,
        // which is the border of 80 plus half the car's width.
        for (int step = 1; step <= 26; ++step)
            EXPECT_EQ(play.updateGame(side).bounced, step > 24) << step;
        EXPECT_EQ(play.playerBox().center().x(), edge);
        EXPECT_FALSE(play.updateGame(TOUCH_NONE).bounced);
    }
}

TEST_F(LaneSwitchRules, TheHitBoxIsCutToWholePixels)
{
    config.ls_gamePlayerCollisionAreaPercentage = 0.709;
    // 0.709 of 200 by 360 is 141.8 by 255.24; centred on 540 and 1680, its corner is at 469.1 and
    // 1552.38, and all four lose their fractions.
    EXPECT_EQ(begin().hitBox(), QRectF(469, 1552, 141, 255));
}

TEST_F(LaneSwitchRules, ACrashFreezesThePlayAndTheNextLifeKeepsItsScoreClockAndLevel)
{
    config.ls_gameLevel.fill({1000, 10, 10, 1, 1, 2});
    launch.time = 80;
    LaneSwitchPlay play = begin(); // cars in both middle lanes
    play.onIncrementClockTimerTick();
    int steps = 1;
    while (!play.updateGame(TOUCH_NONE).crashed && steps < 1000)
        ++steps;
    // At 10 pixels a step the cars' bottoms are at 1550 after 155 steps and at 1560 after 156.
    EXPECT_EQ(steps, 156); // the hit box begins at y 1554
    EXPECT_FALSE(play.updateGame(LEFT_TOUCH_DOWN).crashed);

    EXPECT_TRUE(play.spendLife());
    play.resetGame();
    // 156 steps at 2 points give 312; the further step after the crash has added nothing.
    EXPECT_THAT((std::array{play.score(), play.secondsLeft(), play.currentLevel(), play.lives()}),
                ElementsAre(312, 79, 4, 2));
    EXPECT_EQ(play.enemies().front().box().bottom(), 0);
    EXPECT_TRUE(play.spendLife());
    EXPECT_FALSE(play.spendLife());
}

TEST_F(LaneSwitchRules, LevelsFollowTheSecondsLeftWhateverThePlayTime)
{
    using Changes = std::vector<std::pair<int, int>>;
    const struct {
        int time;
        Changes levelAtSecondsLeft;
        int warnings;
        int secondsRun;
    } cases[] = {
        {90, {{2, 87}, {3, 84}, {4, 81}, {5, 78}, {6, 75}, {7, 72}}, 11, 90},
        {78, {{5, 77}, {6, 75}, {7, 72}}, 11, 78},
        {5, {{7, 4}}, 5, 5},
        {0, {{7, -1}}, 1, 1},
        {INT_MIN, {{7, -1}}, 1, 1},
    };
    // The levels change at 87 seconds left and every third second down to 72; a shorter time
    // reaches its level with the first tick. Warnings run from 10 seconds left to 0, which makes
    // 11. Times of zero and below end with one tick.
    for (const auto& expected : cases) {
        launch.time = expected.time;
        LaneSwitchPlay play = begin();
        Changes changes;
        int warnings = 0;
        for (LaneSwitchPlay::Tick tick; !tick.timeIsUp;) {
            tick = play.onIncrementClockTimerTick();
            warnings += tick.timeIsShort ? 1 : 0;
            if (tick.accelerated)
                changes.emplace_back(play.currentLevel(), play.secondsLeft());
        }
        GameResultVO result;
        play.complete(result);
        EXPECT_EQ(changes, expected.levelAtSecondsLeft) << expected.time;
        EXPECT_EQ(warnings, expected.warnings) << expected.time;
        EXPECT_EQ(result.time, expected.secondsRun) << expected.time;
    }
}

TEST_F(LaneSwitchRules, ReachingTheTargetExactlyWins)
{
    LaneSwitchPlay play = begin();
    GameResultVO result;
    for (int step = 1; step <= 50; ++step) {
        play.updateGame(TOUCH_NONE);
        // Asking for the result does not end the play, so it can be done after each step; fifty
        // steps at 2 points make the target of 100.
        play.complete(result);
        EXPECT_EQ(result.win, step == 50) << step;
    }
}

TEST_F(LaneSwitchRules, TheWallsScrollWithoutAGap)
{
    LaneSwitchPlay play = begin();
    play.updateGame(TOUCH_NONE);
    EXPECT_THAT(play.tyreSets(), ElementsAre(10, 10 - 2160));
    for (int step = 0; step < 1000; ++step) {
        play.updateGame(TOUCH_NONE);
        // Either set may be the upper one. They lie 2160 pixels apart, nine tyres of 240, so that
        // the pair covers the stage of 1920 from top to bottom.
        const auto [upper, lower] = std::ranges::minmax(play.tyreSets());
        ASSERT_TRUE(upper <= 0 && lower - upper == 2160 && lower + 2160 >= 1920) << step;
    }
}

} // namespace
} // namespace velmora
