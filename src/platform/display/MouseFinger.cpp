#include "platform/display/MouseFinger.h"

#include <QCoreApplication>
#include <QPointingDevice>

namespace velmora {

namespace {

/// The touch screen of the mouse's finger. Qt keeps the state of a touch point with its device, and a window
/// may keep a touch to deliver later, so the device lives as long as the application.
const QPointingDevice& touchScreen()
{
    static const QPointingDevice* const screen = new QPointingDevice(
        "Mouse as a finger", 0, QInputDevice::DeviceType::TouchScreen, QPointingDevice::PointerType::Finger,
        QInputDevice::Capability::Position, 1, 0, {}, {}, QCoreApplication::instance());
    return *screen;
}

} // namespace

std::unique_ptr<QTouchEvent> MouseFinger::touchFor(const QMouseEvent& mouse)
{
    QEvent::Type type = QEvent::None;
    if (mouse.type() == QEvent::MouseButtonPress && mouse.button() == Qt::LeftButton) {
        m_down = true;
        type = QEvent::TouchBegin;
    } else if (mouse.type() == QEvent::MouseMove && m_down && mouse.buttons().testFlag(Qt::LeftButton)) {
        type = QEvent::TouchUpdate;
    } else if (mouse.type() == QEvent::MouseButtonRelease && mouse.button() == Qt::LeftButton && m_down) {
        m_down = false;
        type = QEvent::TouchEnd;
    } else {
        return nullptr;
    }

    // Qt keeps a touch point's grab in a record of the point that its device holds, and grabs no point
    // without one. Only Qt's own input or a single-point event makes that record, so the point is taken from
    // the same mouse event made on the touch screen.
    const QMouseEvent onScreen(mouse.type(), mouse.position(), mouse.scenePosition(), mouse.globalPosition(),
                               mouse.button(), mouse.buttons(), mouse.modifiers(), &touchScreen());
    auto touch = std::make_unique<QTouchEvent>(type, &touchScreen(), mouse.modifiers(), onScreen.points());
    // A fling is told from a drag by the times of the points.
    touch->setTimestamp(mouse.timestamp());
    return touch;
}

} // namespace velmora
