/*
 * Keeps a list of entries, each with a due time, a frame function or both, and moves them on in
 * advance(). A frame first runs the calls due up to its end, setting m_time to each due moment,
 * then the frame functions at the end time, and last drops the dead entries. Entries are shared,
 * so one stays intact while its callback adds to the list or purges it; during a frame a purge
 * only marks them.
 */
#include "platform/core/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

using Duration = FrameClock::Duration;
using Seconds = std::chrono::duration<double>;

/// Lengths come from configuration too: NaN and negatives count as 0, huge ones as a year.
Duration toDuration(double seconds)
{
    constexpr double YEAR = 365 * 24 * 3600;
    return std::chrono::round<Duration>(Seconds(seconds > 0 ? std::min(seconds, YEAR) : 0));
}

} // namespace

void FrameClock::delayCall(Lifetime& owner, double seconds, Callback call)
{
    repeatCall(owner, seconds, std::move(call), 1);
}

void FrameClock::delayLimit(Lifetime& owner, double seconds, Callback reached)
{
    const Duration length = toDuration(seconds);
    add({.owner = owner.token(),
         .due = m_frameEnd + sinceLastFrame() + length,
         .interval = length,
         .call = std::move(reached)});
}

void FrameClock::repeatCall(Lifetime& owner, double seconds, Callback call, int count)
{
    // Every call takes some time, or one that arms itself again would never let a frame end.
    const Duration interval = std::max<Duration>(toDuration(seconds), std::chrono::milliseconds(1));
    add({.owner = owner.token(),
         .due = now() + interval,
         .interval = interval,
         .callsLeft = count,
         .call = std::move(call)});
}

void FrameClock::tween(Lifetime& owner, const Tween& tween)
{
    const Duration start = now() + toDuration(tween.delay);
    // Never zero, because the frame function divides by it.
    const Duration length = std::max(toDuration(tween.duration), Duration(1));
    const auto finish = [tween, token = owner.token()] {
        tween.onUpdate(tween.to);
        // The last update may have ended the owner, and then onComplete must not run.
        if (token.alive())
            runIfSet(tween.onComplete);
    };
    const auto frame = [tween, start, length](Duration time) {
        if (time >= start)
            tween.onUpdate(
                std::lerp(tween.from, tween.to, ease(tween.easing, Seconds(time - start) / length)));
    };
    // The call at the due time removes the entry before the frame functions run, so those see only
    // shares below 1 and the last update is exactly `to`.
    add({.owner = owner.token(),
         .due = start + length,
         .call = finish,
         .frame = frame,
         .survivesPurge = tween.survivesPurge});
}

void FrameClock::everyFrame(Lifetime& owner, std::function<void(double)> frame)
{
    // Without a due time nextCall() passes it over. Added at 20 ms in a frame that ends at 100 ms,
    // it first gets 0.08 seconds.
    add({.owner = owner.token(), .frame = [frame = std::move(frame), last = now()](Duration time) mutable {
             if (time > last)
                 frame(Seconds(time - std::exchange(last, time)).count());
         }});
}

void FrameClock::purge()
{
    for (const auto& entry : m_entries)
        entry->removed = entry->removed || !entry->survivesPurge;
    if (m_advancing)
        return;

    // The next frame may be far off, so what the callbacks own is released now, once the list is in order.
    const auto entries = m_entries;
    std::erase_if(m_entries, [](const auto& entry) { return entry->removed; });
    scheduleChanged();
}

void FrameClock::advance(double seconds)
{
    advance(toDuration(seconds));
}

void FrameClock::advance(Duration length)
{
    // A callback that calls advance() again changes nothing.
    if (std::exchange(m_advancing, true))
        return;
    m_frameEnd = m_time + length;
    runCallsUntil(m_frameEnd);
    // Works on a copy, so entries added by a frame function wait for the next frame.
    for (const auto& entry : std::vector(m_entries)) {
        if (entry->frame && entry->alive())
            entry->frame(m_time);
    }
    std::erase_if(m_entries, [](const auto& entry) { return !entry->alive(); });
    m_advancing = false;
    scheduleChanged();
}

void FrameClock::runCallsUntil(Duration end)
{
    // The next call is looked up afresh each time, since the last one may have added an earlier
    // one or purged the rest.
    for (auto entry = nextCall(); entry && *entry->due <= end; entry = nextCall()) {
        m_time = *entry->due;
        *entry->due += entry->interval;
        // Set before the call, as setting it afterwards would undo a purge made inside it. An
        // interval of 40 ms in a first frame of 100 ms gives calls at 40 and 80, and leaves 120
        // due.
        entry->removed = entry->callsLeft != ENDLESS && --entry->callsLeft == 0;
        entry->call();
    }
    m_time = end;
}

qint64 FrameClock::milliseconds() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(now()).count();
}

std::optional<Duration> FrameClock::untilNextCall() const
{
    const auto entry = nextCall();
    return entry ? std::optional(*entry->due - m_time) : std::nullopt;
}

bool FrameClock::isAnimating() const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [](const auto& entry) { return entry->frame && entry->alive(); });
}

Duration FrameClock::now() const
{
    return m_advancing ? m_time : m_time + sinceLastFrame();
}

std::shared_ptr<FrameClock::Entry> FrameClock::nextCall() const
{
    std::shared_ptr<Entry> next;
    for (const auto& entry : m_entries) {
        // The strict comparison keeps the entry added first when two fall due together.
        if (entry->due && entry->alive() && (!next || entry->due < next->due))
            next = entry;
    }
    return next;
}

void FrameClock::add(Entry entry)
{
    m_entries.push_back(std::make_shared<Entry>(std::move(entry)));
    // During a frame this can wait, as advance() reports the change once at its end.
    if (!m_advancing)
        scheduleChanged();
}

} // namespace velmora
