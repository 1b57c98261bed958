#include "support/Mouse.h"

#include "support/Wait.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWindow>

namespace velmora {

using namespace std::chrono_literals;

namespace {

/// Milliseconds on one clock for the whole run, so that the times of two tests' events never go back.
int now()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return int(clock.elapsed());
}

/// In steps about a frame apart.
void moveInSteps(Mouse& mouse, QPointF from, QPointF to, int steps)
{
    for (int step = 1; step <= steps; ++step) {
        waitFor(16ms);
        mouse.move(from + (to - from) * step / steps);
    }
}

} // namespace

Mouse::Mouse(QWindow& window)
    : m_window(window)
{}

void Mouse::press(QPointF position)
{
    m_buttons = Qt::LeftButton;
    send(QEvent::MouseButtonPress, position);
}

void Mouse::move(QPointF position)
{
    send(QEvent::MouseMove, position);
}

void Mouse::release(QPointF position)
{
    m_buttons = Qt::NoButton;
    send(QEvent::MouseButtonRelease, position);
}

void Mouse::click(QPointF position)
{
    press(position);
    waitFor(50ms);
    release(position);
}

void Mouse::hold(QPointF position, std::chrono::milliseconds hold)
{
    press(position);
    waitFor(hold);
    release(position);
}

void Mouse::drag(QPointF from, QPointF to)
{
    press(from);
    moveInSteps(*this, from, to, 20);
    waitFor(300ms);
    release(to);
}

void Mouse::flick(QPointF from, QPointF to)
{
    press(from);
    moveInSteps(*this, from, to, 4);
    release(to);
}

void Mouse::send(QEvent::Type type, QPointF position)
{
    // What Qt Test's own helpers call, but with the real time: the web engine tells a fling from a drag by
    // the events' times.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    qt_handleMouseEvent(&m_window, position, m_window.mapToGlobal(position), m_buttons, button, type,
                        Qt::NoModifier, now());
    QCoreApplication::processEvents();
}

} // namespace velmora
