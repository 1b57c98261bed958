#pragma once

#include <QTouchEvent>

#include <memory>

namespace velmora {

/// Makes the mouse's left button one finger of a touch screen, for an item of Qt's own that must take the
/// mouse as a phone takes a finger. Over a web page a drag then scrolls it and a quick one flings it, while a
/// tap still follows links and presses buttons; nothing is selected.
class MouseFinger
{
public:
    /// The touch that stands for `mouse`, for the window that it came to. Null for what a finger cannot do:
    /// another button, or a move with the left button up.
    [[nodiscard]] std::unique_ptr<QTouchEvent> touchFor(const QMouseEvent& mouse);

private:
    bool m_down = false;
};

} // namespace velmora
