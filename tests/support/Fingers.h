#pragma once

#include <QPoint>

#include <set>

class QWindow;

namespace velmora {

/// Sends real touch and key events through a window. Positions are in the window's pixels, as the display's
/// are; a stage narrower than the window begins to the right of its left edge.
class Fingers
{
public:
    explicit Fingers(QWindow& window);

    void press(QPointF position, int finger = 0);
    void move(QPointF position, int finger = 0);
    void release(QPointF position, int finger = 0);

    void tap(QPointF position);

    /// A touch that moves in steps and rests before it lifts, so that nothing is flung.
    void drag(QPointF from, QPointF to);

    void keyDown(Qt::Key key);
    void keyUp(Qt::Key key);
    void pressKey(Qt::Key key);
    void type(const QString& text);

private:
    enum class Step { Press, Move, Release };
    void send(Step step, QPointF position, int finger);

    QWindow& m_window;
    std::set<int> m_down;
};

} // namespace velmora
