/*
 * Measures three costs of the app: the time to build a screen, the heap still held after many
 * screen changes, and the time to add a log entry. The list of screens comes from the keys of the
 * navigation tables, so a screen added there is measured too unless it is excluded here. Screens
 * are shown through BenchApp, whose timed call ends once the scene graph has the change.
 */
#include "BenchApp.h"
#include "EventTables.h"
#include "state/RequestLog.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace velmora {
namespace {

/// Every screen with something to show. The others only wait for a reply and move on, or are drawers.
const QStringList& drawnScreens()
{
    static const QStringList screens = [] {
        const QStringList others{Screen::REFRESH,
                                 Screen::CHECK_UPDATE,
                                 Screen::INIT_APP,
                                 Screen::MODULE_SUBMIT,
                                 Screen::GAME_LANE_SWITCH_SUBMIT,
                                 Screen::GAME_SLOT_MACHINE_SUBMIT,
                                 Screen::SUB_MENU,
                                 Screen::CONTENT_OVERLAY,
                                 Screen::CAMPAIGN}; // starts the web engine at once
        QStringList ids;
        for (const auto& [id, table] : eventTables()) {
            if (!others.contains(id))
                ids << id;
        }
        return ids;
    }();
    return screens;
}

double heapMegabytes()
{
    // Blocks inside malloc's arenas and blocks that it maps separately are counted apart, so both
    // are summed: 2 MiB of the one and 1 MiB of the other give 3.
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// Each in a new app, so that pictures which the sign-in screen and the hubs have not used are still to be
/// scaled.
void buildScreen(benchmark::State& state)
{
    const QString id = drawnScreens()[state.range()];
    BenchApp::Waits waits;
    for ([[maybe_unused]] auto iteration : state) {
        BenchApp app;
        // The time is set by hand, so building the app in the line before is not part of it.
        state.SetIterationTime(app.secondsUntilSynchronised([&] { app.show(id); }, waits));
    }
    waits.report(state);
    state.SetLabel(id.toStdString());
}
// DenseRange includes both ends, hence the 1 taken off. The list is asked for during static
// initialisation, before main runs.
BENCHMARK(buildScreen)->DenseRange(0, drawnScreens().size() - 1)->Iterations(3)->UseManualTime();

void changeScreens(benchmark::State& state)
{
    constexpr int CHANGES = 500;
    BenchApp app;
    const auto visit = [&](qsizetype count) {
        for (int change = 0; change < count; ++change) {
            std::ignore = app.secondsUntilSynchronised(
                [&] { app.show(drawnScreens()[change % drawnScreens().size()]); });
            app.advance(0.1);
            QCoreApplication::processEvents();
        }
        // Both readings are taken on the home screen, so their difference does not depend on which
        // screen the count happened to end on.
        std::ignore = app.secondsUntilSynchronised([&] { app.show(Screen::HOME); });
        return heapMegabytes();
    };
    // Two rounds come first, so that what screens keep from their first visits belongs to the
    // baseline and is not taken for growth.
    const double warm = visit(2 * drawnScreens().size());
    for ([[maybe_unused]] auto iteration : state)
        state.counters["megabytes"] = visit(CHANGES) - warm;
}
BENCHMARK(changeScreens)->Iterations(1);

void addLogEntry(benchmark::State& state)
{
    const Sandbox sandbox;
    // The log is filled before the timed loop: an argument of 10 adds ten entries of 1,048,576
    // characters, and 0 adds none.
    for (int megabytes = 0; megabytes < state.range(); ++megabytes)
        RequestLog::add(QString(1 << 20, 'x'));
    for ([[maybe_unused]] auto iteration : state)
        RequestLog::add("cmd:postRequest|page:Service.svc/getnews[brandID:1,jobRoleID:3,userID:101,");
}
BENCHMARK(addLogEntry)->Arg(0)->Arg(10)->Iterations(2000);

} // namespace
} // namespace velmora
