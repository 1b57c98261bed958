/*
 * Drives two clocks and the easing curves. FrameClock moves when advance() is given seconds, so
 * its tests can cut the same second into different frames and compare exact orders and times.
 * RealTimeClock moves by itself, so its tests wait and accept ranges. Callbacks belong to a
 * Lifetime and stop when it ends, and they may change the clock that is calling them.
 */
#include "platform/core/FrameClock.h"

#include "platform/core/Easing.h"
#include "platform/core/RealTimeClock.h"
#include "support/Wait.h"

#include <QAbstractEventDispatcher>

#include <gmock/gmock.h>

#include <thread>

namespace velmora {
namespace {

using namespace std::chrono_literals;

TEST(FrameClock, RunsCallsInTheSameOrderAtAnyFrameRate)
{
    for (const int framesPerSecond : {1, 20, 125}) {
        FrameClock clock;
        Lifetime owner;
        std::string order;
        clock.repeatCall(owner, 0.5, [&] { order += 'T'; });
        clock.repeatCall(
            owner, 0.1, [&] { order += 's'; }, 7);
        for (int frame = 0; frame < framesPerSecond; ++frame)
            clock.advance(1.0 / framesPerSecond);
        // 's' falls due at 0.1 to 0.4. At 0.5 both are due and 'T' goes first, as it was
        // registered first. The limit of 7 stops 's' after 0.7, and 'T' closes at 1.0. Frames of 1
        // s, 50 ms and 8 ms must all give this order.
        EXPECT_EQ(order, "ssssTsssT") << framesPerSecond;
        EXPECT_EQ(clock.milliseconds(), 1000) << framesPerSecond;
    }
}

TEST(FrameClock, ACallbackMayPurgeTheClockAndAddToIt)
{
    FrameClock clock;
    Lifetime owner;
    std::string order;
    clock.repeatCall(owner, 0.1, [&] {
        order += 'a';
        clock.purge();
        clock.delayCall(owner, 0.1, [&] { order += 'c'; });
    });
    clock.delayCall(owner, 0.1, [&] { order += 'b'; });
    clock.everyFrame(owner, [&](double) { order += 'f'; });
    clock.advance(1.0);
    // The purge at 0.1 removes 'b', 'f' and the repeating call that is running. 'c' counts from
    // that moment, falls due at 0.2 and still runs within the same long frame.
    EXPECT_EQ(order, "ac");
}

TEST(FrameClock, ALimitSetInsideAFrameCountsFromTheMomentTheFrameRuns)
{
    // A long frame stands for a late one: its calls run at the moments they fell due, though it is now later.
    FrameClock clock;
    Lifetime owner;
    std::vector<qint64> calls;
    std::vector<qint64> limits;
    clock.delayCall(owner, 0.25, [&] {
        clock.delayCall(owner, 1, [&] { calls.push_back(clock.milliseconds()); });
        // The call falls due at 0.25 but runs in a frame that ends at 1.0. The delayed call above
        // counts from 0.25 and comes at 1250 ms, while this limit counts from 1.0 and comes at
        // 2000 ms.
        clock.delayLimit(owner, 1, [&] { limits.push_back(clock.milliseconds()); });
    });
    clock.delayLimit(owner, 0.5, [&] { limits.push_back(clock.milliseconds()); });
    clock.advance(1.0);
    clock.advance(0.75);
    EXPECT_THAT(calls, testing::ElementsAre(1250));
    EXPECT_THAT(limits, testing::ElementsAre(500));
    clock.advance(0.25);
    EXPECT_THAT(limits, testing::ElementsAre(500, 2000));
}

TEST(FrameClock, ATweenEasesEndsExactlyAndStopsWithItsOwner)
{
    FrameClock clock;
    Lifetime owner;
    Lifetime leaver;
    double value = -1;
    int completions = 0;
    clock.tween(owner, {.from = 10,
                        .to = 90,
                        .duration = 2,
                        .easing = Easing::In,
                        .delay = 1,
                        .onUpdate = [&](double v) { value = v; },
                        .onComplete = [&] { ++completions; }});
    clock.tween(leaver, {.duration = 2, .onUpdate = [](double) {}, .onComplete = [] { FAIL(); }});

    clock.advance(0.5);
    leaver.end();
    EXPECT_EQ(value, -1);
    clock.advance(1.5);
    // At 2 s the tween has run for 1 of its 2 seconds after the delay. Half way, the In curve has
    // covered an eighth of the distance: 10 + 80 * 0.125 = 20.
    EXPECT_DOUBLE_EQ(value, 20);
    clock.advance(60.0);
    // A frame far beyond the end must still land on the exact end value, hence EXPECT_EQ and not a
    // tolerance.
    EXPECT_EQ(value, 90);
    EXPECT_EQ(completions, 1);
}

TEST(Easing, EachCurveRunsFromStartToEndInItsOwnWay)
{
    for (const Easing easing : {Easing::Linear, Easing::In, Easing::Out, Easing::OutBounce}) {
        EXPECT_EQ(ease(easing, 0), 0) << int(easing);
        EXPECT_EQ(ease(easing, 1), 1) << int(easing);
    }
    EXPECT_DOUBLE_EQ(ease(Easing::Linear, 0.3), 0.3);
    EXPECT_LT(ease(Easing::In, 0.5), 0.25);
    EXPECT_GT(ease(Easing::Out, 0.5), 0.75);
    // In and Out mirror each other: In at 0.3 leaves as much to go as Out has covered at 0.7.
    EXPECT_NEAR(ease(Easing::In, 0.3), 1 - ease(Easing::Out, 0.7), 1e-9);

    // A bounce reaches the end early, falls back and never overshoots.
    EXPECT_NEAR(ease(Easing::OutBounce, 1 / 2.75), 1, 1e-6);
    EXPECT_LT(ease(Easing::OutBounce, 0.5), 0.9);
    for (double progress = 0; progress <= 1; progress += 0.01)
        EXPECT_LE(ease(Easing::OutBounce, progress), 1 + 1e-9);
}

TEST(RealTimeClock, CatchesUpOnlyALittleAfterASuspension)
{
    RealTimeClock clock;
    Lifetime owner;
    int steps = 0;
    clock.repeatCall(owner, 0.02, [&] { ++steps; });
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(waitUntil([&] { return steps > 0; }));
    // A full second would make 50 steps of 0.02 s. Fewer than 45 means that less than 0.9 s was
    // counted, which is also the bound for milliseconds() below.
    EXPECT_THAT(steps, testing::AllOf(testing::Ge(10), testing::Lt(45)));
    // The millisecond clock leaves out the suspension too, but goes on between frames.
    const qint64 resumed = clock.milliseconds();
    EXPECT_LT(resumed, 900);
    std::this_thread::sleep_for(100ms);
    EXPECT_GE(clock.milliseconds(), resumed + 100);
}

/// How often the UI thread woke up while waiting for `length`.
int wakeUpsDuring(std::chrono::milliseconds length)
{
    // The connection ends with this object, so the lambda cannot be called after wakeUps has gone
    // out of scope.
    QObject counter;
    int wakeUps = 0;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &counter,
                     [&] { ++wakeUps; });
    waitFor(length);
    return wakeUps;
}

TEST(RealTimeClock, SleepsOnceNothingAnimates)
{
    // Whatever else the process runs wakes it too, as when the whole suite runs in one process.
    const int elsewhere = wakeUpsDuring(500ms);

    RealTimeClock clock;
    Lifetime owner;
    int updates = 0;
    bool done = false;
    // A call that is ten minutes away stays pending throughout, so the clock has to sleep while it
    // still has something to wait for.
    clock.delayCall(owner, 600, [] {});
    clock.tween(
        owner, {.duration = 0.3, .onUpdate = [&](double) { ++updates; }, .onComplete = [&] { done = true; }});
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_GT(updates, 1);
    waitFor(50ms);
    // Frames would wake it some thirty times.
    EXPECT_LT(wakeUpsDuring(500ms), elsewhere + 10);
}

} // namespace
} // namespace velmora
