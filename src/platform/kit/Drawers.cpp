/*
 * Connects a navigator with two drawers that are added after it and so lie above it. Each time the
 * navigator changes screen, the two toggle events are listened for on the new active screen. The
 * other calls go straight to the drawers, which keep their own open state.
 */
#include "platform/kit/Drawers.h"

#include "platform/kit/Drawer.h"

namespace velmora {

Drawers::Drawers(QSizeF size, const QString& rightToggleType, const QString& bottomToggleType)
    : DisplayObject(size.width(), size.height())
    , m_right(&add<Drawer>(size, Qt::RightEdge))
    , m_bottom(&add<Drawer>(size, Qt::BottomEdge))
{
    m_navigator->changed.connect(lifetime(), [this, rightToggleType, bottomToggleType] {
        // The previous screen's listeners go first. Otherwise a screen shown twice would hold two
        // of them, and one event would toggle its drawer twice.
        m_toggles.end();
        // The navigator sends `changed` only after it has set the active screen, so this pointer
        // is not null.
        ScreenControl& screen = *m_navigator->activeScreen();
        screen.addEventListener(rightToggleType, m_toggles, [this] { toggleRightDrawer(); });
        screen.addEventListener(bottomToggleType, m_toggles, [this] { toggleBottomDrawer(); });
    });
}

void Drawers::setRightDrawer(ScreenControl& screen)
{
    m_right->setScreen(screen);
}

void Drawers::setBottomDrawer(ScreenControl& screen)
{
    m_bottom->setScreen(screen);
}

void Drawers::toggleRightDrawer()
{
    m_right->toggle();
}

void Drawers::toggleBottomDrawer()
{
    m_bottom->toggle();
}

void Drawers::closeDrawers()
{
    m_right->close();
    m_bottom->close();
}

bool Drawers::isRightDrawerOpen() const
{
    return m_right->isOpen();
}

bool Drawers::isBottomDrawerOpen() const
{
    return m_bottom->isOpen();
}

void Drawers::setMinimumDragDistance(double distance)
{
    m_right->setMinimumDragDistance(distance);
    m_bottom->setMinimumDragDistance(distance);
}

} // namespace velmora
