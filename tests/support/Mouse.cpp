#include "support/Mouse.h"

#include "support/Wait.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWindow>

namespace velmora {

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::milliseconds FRAME = 16ms;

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

} // namespace

Mouse::Mouse(QWindow& window)
    : m_window(window)
{}

void Mouse::press(QPointF position)
{
    m_buttons = Qt::LeftButton;
    send(QEvent::MouseButtonPress, position, now());
}

void Mouse::move(QPointF position)
{
    send(QEvent::MouseMove, position, now());
}

void Mouse::release(QPointF position)
{
    m_buttons = Qt::NoButton;
    send(QEvent::MouseButtonRelease, position, now());
}

void Mouse::click(QPointF position)
{
    hold(position, 50ms);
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
    moveInSteps(from, to, 20);
    waitFor(300ms);
    release(to);
}

void Mouse::flick(QPointF from, QPointF to)
{
    press(from);
    moveInSteps(from, to, 4);
    m_buttons = Qt::NoButton;
    send(QEvent::MouseButtonRelease, to, m_time);
}

void Mouse::moveInSteps(QPointF from, QPointF to, int steps)
{
    const int start = m_time;
    for (int step = 1; step <= steps; ++step) {
        waitFor(FRAME);
        send(QEvent::MouseMove, from + (to - from) * step / steps, start + step * int(FRAME.count()));
    }
}

void Mouse::send(QEvent::Type type, QPointF position, int time)
{
    // What Qt Test's own helpers call, but with times that the web engine can tell a fling from a drag by.
    m_time = time;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    qt_handleMouseEvent(&m_window, position, m_window.mapToGlobal(position), m_buttons, button, type,
                        Qt::NoModifier, time);
    QCoreApplication::processEvents();
}

} // namespace velmora
