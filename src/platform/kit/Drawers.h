#pragma once

#include "platform/kit/ScreenNavigator.h"

namespace velmora {

class Drawer;

/// Holds a navigator, and a right and a bottom drawer that slide over it. A drawer opens only when toggled;
/// the user can also close it with a tap beside it or a swipe towards its edge.
class Drawers : public DisplayObject
{
public:
    /// The active screen toggles a drawer by raising its event type on itself.
    Drawers(QSizeF size, const QString& rightToggleType, const QString& bottomToggleType);

    [[nodiscard]] ScreenNavigator& navigator() { return *m_navigator; }

    /// The screens are borrowed, and must have their size by the time they open.
    void setRightDrawer(ScreenControl& screen);
    void setBottomDrawer(ScreenControl& screen);

    void toggleRightDrawer();
    void toggleBottomDrawer();
    void closeDrawers();

    /// True from the toggle that opens a drawer until it has slid out of sight again.
    [[nodiscard]] bool isRightDrawerOpen() const;
    [[nodiscard]] bool isBottomDrawerOpen() const;

    /// In pixels. A swipe must also cover a third of the drawer to close it.
    void setMinimumDragDistance(double distance);

private:
    ScreenNavigator* m_navigator = &add<ScreenNavigator>();
    Drawer* m_right;
    Drawer* m_bottom;
    Lifetime m_toggles;
};

} // namespace velmora
