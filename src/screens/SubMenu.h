#pragma once

#include "screens/BaseScreen.h"

namespace velmora {

/// The drawer menu. It never navigates by itself: a choice closes the drawer and then becomes an event on the
/// event controller, for the active screen to relay. The navigator never shows it as a screen.
class SubMenu : public BaseScreen
{
public:
    SubMenu();

    /// Builds the rows again for the signed-in user, in the selected brand's colours.
    void rebuildUI();

    void attachedAsDrawer() override { rebuildUI(); }

private:
    void build() override {}
    void addRows(int top);
    void choose(const QString& drawerEvent);

    Lifetime m_poll;
};

} // namespace velmora
