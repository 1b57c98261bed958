#pragma once

#include <QEvent>
#include <QPoint>

#include <chrono>

class QWindow;

namespace velmora {

/// Sends real mouse events through a window, with its left button, stamped with the time at which they are
/// sent, as a desktop's would be. Positions are in stage pixels.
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
    void send(QEvent::Type type, QPointF position);

    QWindow& m_window;
    Qt::MouseButtons m_buttons = Qt::NoButton;
};

} // namespace velmora
