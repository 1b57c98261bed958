/*
 * Shows a number that a repeating call lowers once a second, with `rewind()` and `start()` both
 * going through `stop()` so that two counts never run at once.
 */
#include "screens/game/utility/QuizCountdown.h"

#include "platform/core/FrameClock.h"
#include "screens/game/utility/GameSound.h"

namespace velmora {

namespace {
constexpr int DEFAULT_SECONDS = 10;
} // namespace

QuizCountdown::QuizCountdown(int width, int height, const TextFormat& format, int seconds, QString soundName)
    : TextField(width, height, "3", format)
    , m_countdownMax(seconds >= 1 ? seconds : DEFAULT_SECONDS)
    , m_soundName(std::move(soundName))
{}

void QuizCountdown::rewind()
{
    stop();
    show(m_countdownMax);
}

void QuizCountdown::start(Callback ranOut)
{
    const auto tick = [this, ranOut = std::move(ranOut)] {
        m_sound = playGameSound(m_soundName);
        show(m_countdownTime - 1);
        if (m_countdownTime == 0) {
            // Lets go of the last sound so that it can play out: `ranOut` may call `stop()`, as
            // the quiz does, which would cut it off.
            m_sound = {};
            ranOut();
        }
    };
    rewind();
    m_sound = playGameSound(m_soundName);
    // From 3 it shows 2, 1 and 0 after one, two and three seconds. The sound for the 3 is played
    // above, without a wait.
    FrameClock::current().repeatCall(lifetime(), 1, tick, m_countdownMax);
}

void QuizCountdown::stop()
{
    lifetime().end(); // all that it owns is the count under way
    m_sound.stop();
}

void QuizCountdown::show(int seconds)
{
    m_countdownTime = seconds;
    setText(QString::number(seconds));
}

} // namespace velmora
