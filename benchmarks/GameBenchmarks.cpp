/*
 * Times single steps of the two games, where a step is one move of the game together with the
 * hand-over of its changes to the scene graph. Both benchmarks set up a busy scene and pass a step
 * function to measureSteps. That runs the step untimed until the scene has filled, and then once
 * for each iteration with the time set by hand, which is why both are registered with
 * UseManualTime.
 */
#include "BenchApp.h"
#include "screens/game/laneSwitch/LaneSwitchScene.h"
#include "screens/game/slotMachine/Confetti.h"
#include "screens/game/slotMachine/SlotScene.h"
#include "state/GameController.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

constexpr int STEPS = 200;

void measureSteps(benchmark::State& state, BenchApp& app, const Callback& step)
{
    constexpr int WARM_UP_STEPS = 400;
    for (int count = 0; count < WARM_UP_STEPS; ++count)
        step();
    // One untimed synchronisation takes over what the 400 warm-up steps changed, so that this
    // backlog does not count towards the first timed step.
    std::ignore = app.secondsUntilSynchronised(step);
    BenchApp::Waits waits;
    for ([[maybe_unused]] auto iteration : state)
        state.SetIterationTime(app.secondsUntilSynchronised(step, waits));
    waits.report(state);
}

/// Level 7, with a car that nothing can hit, so that the road stays full.
void stepDrivingGame(benchmark::State& state)
{
    BenchApp app;
    GameConfigVO config = *GameController::getInstance().getGameConfig();
    // The layout is measured from the settings as they came; only afterwards is the collision area
    // in this copy set to 0.
    const LaneSwitchLayout layout = LaneSwitchLayout::measure(config).value();
    config.ls_gamePlayerCollisionAreaPercentage = 0;

    auto& scene = app.stage().content().add<LaneSwitchScene>(layout, config);
    LaneSwitchPlay play(layout, config, {.time = 60}, Random::current());
    play.resetGame();
    play.onIncrementClockTimerTick();
    measureSteps(state, app, [&] {
        play.updateGame(LaneSwitchPlay::TOUCH_NONE);
        scene.show(play);
    });
    state.SetLabel("at level " + std::to_string(play.currentLevel()) + ", "
                   + std::to_string(play.enemies().size()) + " cars");
}
BENCHMARK(stepDrivingGame)->Iterations(STEPS)->UseManualTime();

/// Three reels at full speed under three full emitters, which is more than a play ever shows at once.
void stepSlotMachine(benchmark::State& state)
{
    BenchApp app;
    const GameConfigVO& config = *GameController::getInstance().getGameConfig();
    const SlotPictures pictures =
        SlotPictures::from(*AppController::getInstance().getAppAssetManager(), config);
    const SlotLayout layout = SlotLayout::make(config, pictures, app.stage().size()).value();

    // Only the scene gets the longer game time; the layout and the confetti use the settings as
    // they are. With equal limits there is no range to choose a time from.
    GameConfigVO endless = config;
    endless.sm_gameMinTime = endless.sm_gameMaxTime = 3'600'000;
    auto& scene = app.stage().content().add<SlotScene>(layout, endless, std::vector<SpinVO>(1), Callback());
    scene.add<Confetti>(layout, config).restart();
    scene.startGame();
    scene.pullLever();
    // The step moves the shared frame clock and does not call the scene. The game has to last for
    // 400 + 1 + 200 = 601 such steps.
    measureSteps(state, app, [] { FrameClock::current().advance(SlotPlay::gameFrameRate); });
}
BENCHMARK(stepSlotMachine)->Iterations(STEPS)->UseManualTime();

} // namespace
} // namespace velmora
