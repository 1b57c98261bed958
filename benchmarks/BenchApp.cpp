/*
 * Brings a signed-in app to a state from which other screens can be shown, and times a change up
 * to the point where the scene graph has taken it over. The constructor visits the hubs, then
 * fills in the selections and game results that a user would have made on the way. The timing
 * subtracts waits for a processor, and the client keeps replies, so a repeated post costs only a
 * map lookup.
 */
#include "BenchApp.h"

#include "ProcessorWait.h"
#include "state/GameController.h"

namespace velmora {

BenchApp::BenchApp()
{
    startSignedIn(standin::accounts::salesExecutive, {.size = {1080, 1920}});
    for (const QString id : {Screen::HOME, Screen::NEWS, Screen::LEARNING, Screen::CAMPAIGN_SELECTION,
                             Screen::PLAY_SPIN_TO_WIN, Screen::PLAY_RUSH_HOUR}) {
        show(id);
        std::ignore = waitUntil([&] { return dialog().isEmpty(); });
    }
    app().setSelectedNews(NewsVO{.id = 1, .briefTitle = "A story"});
    app().setSelectedHowItWorks(HowItWorksVO{Screen::NEWS});
    // The enrolled course must be loaded by now and have at least one module, since front() of an
    // empty list is undefined.
    app().setCurrentModuleID(app().getEnrolledCourse()->modules.front().id);

    GameController& games = GameController::getInstance();
    games.setGameDataSlotMachineSpin(GameDataSlotMachineSpinVO{std::vector<SpinVO>{{1, "A prize"}}});
    games.setCurrentGameResultLaneSwitch(GameResultLaneSwitchVO());
    games.setCurrentGameResultSlotMachine(GameResultSlotMachineVO());
}

double BenchApp::secondsUntilSynchronised(const Callback& change, Waits& waits)
{
    using Clock = std::chrono::steady_clock;
    // Its destruction ends the connection, so the lambda cannot run after the locals that it
    // refers to are gone.
    const QObject listener;
    const ProcessorWait thread;
    Clock::time_point end;
    std::optional<std::chrono::nanoseconds> waitedAtEnd;
    QObject::connect(&stage(), &QQuickWindow::afterSynchronizing, &listener, [&] {
        end = Clock::now();
        waitedAtEnd = thread.sinceStart();
    });

    // The kernel's figure is read before the clock here and after the clock in the lambda, so the
    // cost of reading it is not timed.
    const std::optional<std::chrono::nanoseconds> waitedAtStart = thread.sinceStart();
    const Clock::time_point start = Clock::now();
    change();
    stage().grabWindow();
    // No event loop runs here, so objects given to deleteLater are freed now, after the timed
    // part.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Clock::duration own = end - start;
    // With 12 ms on the clock and 2 ms of waiting, 10 ms are the thread's own. If either reading
    // is missing, nothing is subtracted and the whole run is marked as unknown.
    if (waitedAtStart && waitedAtEnd) {
        waits.time += *waitedAtEnd - *waitedAtStart;
        own -= *waitedAtEnd - *waitedAtStart;
    } else {
        waits.known = false;
    }
    return std::chrono::duration<double>(own).count();
}

double BenchApp::secondsUntilSynchronised(const Callback& change)
{
    Waits ignored;
    return secondsUntilSynchronised(change, ignored);
}

void BenchApp::Waits::report(benchmark::State& state) const
{
    // The sum is divided by the iterations: 6 ms over 3 of them is shown as 2.
    state.counters["waited"] = benchmark::Counter(std::chrono::duration<double, std::milli>(time).count(),
                                                  benchmark::Counter::kAvgIterations);
    state.counters["waits_known"] = known ? 1 : 0;
}

void BenchApp::ReplayingClient::send(Lifetime& owner, const HttpRequest& request, Done done)
{
    // For other methods done is not called, so such a request stays unanswered.
    if (request.method != "POST")
        return;
    // Replies are keyed by URL alone: a second post to the same URL gets the first reply, even
    // with another body.
    if (const auto known = m_replies.find(request.url); known != m_replies.end()) {
        done(known->second);
        return;
    }
    HttpClient::send(owner, request, [this, url = request.url, done](const HttpReply& reply) {
        // References into a std::map stay valid while done sends further requests that add
        // replies.
        done(m_replies[url] = reply);
    });
}

} // namespace velmora
