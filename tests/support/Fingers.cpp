/*
 * Turns finger and key actions into Qt test events for one window. The touch actions end in
 * send(), and the set of fingers that are down links one call to the next, so a finger has to be
 * pressed before it is moved or released.
 */
#include "support/Fingers.h"

#include "support/Wait.h"

#include <QTest>
#include <QWindow>

namespace velmora {

using namespace std::chrono_literals;

Fingers::Fingers(QWindow& window)
    : m_window(window)
{
    window.setFlag(
        Qt::FramelessWindowHint); // the offscreen platform shifts touches by its make-believe frame
}

void Fingers::press(QPointF position, int finger)
{
    send(Step::Press, position, finger);
    m_down.insert(finger);
}

void Fingers::move(QPointF position, int finger)
{
    send(Step::Move, position, finger);
}

void Fingers::release(QPointF position, int finger)
{
    send(Step::Release, position, finger);
    m_down.erase(finger);
}

void Fingers::tap(QPointF position)
{
    press(position);
    release(position);
}

void Fingers::drag(QPointF from, QPointF to)
{
    constexpr int STEPS = 8;
    press(from);
    for (int step = 1; step <= STEPS; ++step) {
        // The pauses spread the moves over time. A drag from x 0 to 80 moves to 10, 20 and so on
        // up to 80.
        waitFor(10ms);
        move(from + (to - from) * step / STEPS);
    }
    // Resting before the release lets the speed die down, so the drag does not end as a flick.
    waitFor(150ms);
    release(to);
}

void Fingers::keyDown(Qt::Key key)
{
    QTest::keyPress(&m_window, key);
}

void Fingers::keyUp(Qt::Key key)
{
    QTest::keyRelease(&m_window, key);
}

void Fingers::pressKey(Qt::Key key)
{
    QTest::keyClick(&m_window, key);
}

void Fingers::type(const QString& text)
{
    for (const QChar character : text)
        QTest::keyClick(&m_window, character.toLatin1());
}

void Fingers::send(Step step, QPointF position, int finger)
{
    static QPointingDevice* const screen = QTest::createTouchDevice();
    auto event = QTest::touchEvent(&m_window, screen, false);
    // A touch event describes the whole screen, so the other fingers that are down are reported as
    // unmoved.
    for (const int other : m_down) {
        if (other != finger)
            event.stationary(other);
    }
    if (step == Step::Press)
        event.press(finger, position.toPoint());
    else if (step == Step::Move)
        event.move(finger, position.toPoint());
    else
        event.release(finger, position.toPoint());
    // Passing false leaves out the round of event processing that commit() does by default.
    event.commit(false);
}

} // namespace velmora
