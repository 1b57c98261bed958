#pragma once

#include "platform/display/DisplayObject.h"

#include <QPointer>

#include <map>

namespace velmora {

/// The topmost visible, touchable object under `root` that takes touches at a stage position.
[[nodiscard]] DisplayObject* hitTest(QQuickItem& root, QPointF position);

/// Keeps each touch with the object on which it began, and bubbles its phases up to the ancestors.
/// Listeners may change the display list; a touch whose object has left the stage is dropped.
class TouchDispatcher
{
public:
    void begin(int id, QPointF position, DisplayObject& target);
    void move(int id, QPointF position);
    void end(int id, QPointF position);

    /// Cancels the touches that began inside `ancestor`.
    void cancelWithin(const QQuickItem& ancestor);

private:
    struct Held {
        QPointer<DisplayObject> target;
        Touch touch;
    };

    void carryOn(int id, Touch::Phase phase, QPointF position);

    std::map<int, Held> m_held;
};

} // namespace velmora
