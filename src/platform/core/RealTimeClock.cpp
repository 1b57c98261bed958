/*
 * Drives the frame clock by the steady clock, with ticks from a looping animation while any entry
 * wants frames, and otherwise from a one-shot alarm set for the next call. tick() advances by the
 * time passed; the clock then calls scheduleChanged(), which chooses the source again and limits
 * how much the next frame may count.
 */
#include "platform/core/RealTimeClock.h"

namespace velmora {

using namespace std::chrono;

namespace {
constexpr auto MAX_CATCH_UP = 250ms;
constexpr auto MAX_SLEEP = 1h;
} // namespace

RealTimeClock::RealTimeClock()
{
    m_alarm.setSingleShot(true);
    m_alarm.setTimerType(Qt::PreciseTimer);
    m_alarm.callOnTimeout([this] { tick(); });

    // The value is of no interest: Qt Quick steps a running animation once for each frame it shows.
    m_frames.setStartValue(0.0);
    m_frames.setEndValue(1.0);
    m_frames.setLoopCount(-1);
    QObject::connect(&m_frames, &QVariantAnimation::valueChanged, &m_frames, [this] {
        if (m_frames.currentTime() > 0)
            tick();
    });
}

FrameClock::Duration RealTimeClock::sinceLastFrame() const
{
    const auto elapsed = duration_cast<Duration>(steady_clock::now() - m_lastFrame);
    return std::min(elapsed, m_longestFrame.value_or(elapsed));
}

void RealTimeClock::scheduleChanged()
{
    const Duration elapsed = sinceLastFrame();
    const std::optional<Duration> wait = isAnimating() ? Duration() : untilNextCall();
    // With a call due 2 s after the last frame, the next frame counts 2.25 s at most, however late
    // it comes.
    m_longestFrame = wait ? std::optional(std::max(*wait, elapsed) + MAX_CATCH_UP) : std::nullopt;

    m_alarm.stop();
    if (isAnimating()) {
        m_frames.start();
        return;
    }
    m_frames.stop();
    // Rounded up, or the alarm could ring before the call is due. A longer wait is slept in parts:
    // a tick with nothing due just sets the alarm again.
    if (wait)
        m_alarm.start(std::clamp<std::chrono::milliseconds>(ceil<std::chrono::milliseconds>(*wait - elapsed),
                                                            0ms, MAX_SLEEP));
}

void RealTimeClock::tick()
{
    // Must be read before m_lastFrame moves, as it is measured from there.
    const Duration length = sinceLastFrame();
    m_lastFrame = steady_clock::now();
    advance(length);
}

} // namespace velmora
