#pragma once

#include "platform/core/Easing.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Service.h"

#include <chrono>
#include <optional>

namespace velmora {

/// Moves a number from `from` to `to`. Times are in seconds.
struct Tween {
    double from = 0;
    double to = 1;
    double duration = 0;
    Easing easing = Easing::Linear;
    double delay = 0;
    std::function<void(double)> onUpdate;
    Callback onComplete;
    /// For controls that outlive the screens, which a purge would leave stranded half way.
    bool survivesPurge = false;
};

/// Runs tweens and delayed calls, each until its owner ends. Calls run in the order in which they fall due,
/// and those due together in the order added, so a game plays the same at any frame rate. A callback may
/// add to the clock or purge it.
///
/// By itself the clock only moves in `advance`; `RealTimeClock` follows the wall clock.
class FrameClock : public Service<FrameClock>
{
public:
    using Duration = std::chrono::microseconds;
    static constexpr int ENDLESS = 0;

    void delayCall(Lifetime& owner, double seconds, Callback call);
    /// Like `delayCall`, for a limit on a wait: counted from this very moment, also from inside a frame,
    /// whose calls count from the moment at which they fell due, so that the limit never falls due early.
    void delayLimit(Lifetime& owner, double seconds, Callback reached);
    void repeatCall(Lifetime& owner, double seconds, Callback call, int count = ENDLESS);
    void tween(Lifetime& owner, const Tween& tween);

    /// Calls `frame` once a frame with the seconds that have passed.
    void everyFrame(Lifetime& owner, std::function<void(double)> frame);

    /// Drops everything on the clock, whoever owns it, but for the tweens that ask to survive.
    void purge();

    /// Runs one frame that is `seconds` long.
    void advance(double seconds);

    /// Time since the app started, without the time for which it was suspended.
    [[nodiscard]] qint64 milliseconds() const;

protected:
    void advance(Duration length);

    /// From the last frame to the next call that falls due, if there is one.
    [[nodiscard]] std::optional<Duration> untilNextCall() const;
    [[nodiscard]] bool isAnimating() const;

    /// Time that has passed but has not been handed to `advance` yet.
    [[nodiscard]] virtual Duration sinceLastFrame() const { return {}; }
    virtual void scheduleChanged() {}

private:
    struct Entry {
        Lifetime::Token owner;
        std::optional<Duration> due;
        Duration interval{};
        int callsLeft = 1;
        Callback call;
        std::function<void(Duration)> frame;
        bool survivesPurge = false;
        bool removed = false;

        [[nodiscard]] bool alive() const { return !removed && owner.alive(); }
    };

    [[nodiscard]] Duration now() const;
    [[nodiscard]] std::shared_ptr<Entry> nextCall() const;
    void add(Entry entry);
    void runCallsUntil(Duration end);

    std::vector<std::shared_ptr<Entry>> m_entries;
    Duration m_time{};
    /// Where the frame that runs now ends: the moment at which it began, in the app's time.
    Duration m_frameEnd{};
    bool m_advancing = false;
};

} // namespace velmora
