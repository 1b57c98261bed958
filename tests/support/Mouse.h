#pragma once

#include <QEvent>
#include <QPoint>

#include <chrono>

class QWindow;

namespace velmora {

/// Sends real mouse events through a window, with its left button. A desktop stamps each event with the time
/// at which the hand moved, however late the app takes it, and so does this. Positions are in stage pixels.
class Mouse
{
public:
    explicit Mouse(QWindow& window);

    void press(QPointF position);
    void move(QPointF position);
    void release(QPointF position);

    void click(QPointF position);
    /// Presses, rests for `hold` and lets go, without moving.
    void hold(QPointF position, std::chrono::milliseconds hold);

    /// Moves with the button down in steps, and rests before it lets go, so that nothing is flung.
    void drag(QPointF from, QPointF to);
    /// Moves quickly with the button down, and lets go at once.
    void flick(QPointF from, QPointF to);

private:
    /// Moves in `steps` a frame apart, stamped a frame apart however long the steps take to send.
    void moveInSteps(QPointF from, QPointF to, int steps);
    void send(QEvent::Type type, QPointF position, int time);

    QWindow& m_window;
    Qt::MouseButtons m_buttons = Qt::NoButton;
    int m_time = 0;
};

} // namespace velmora
