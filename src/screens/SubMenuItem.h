#pragma once

#include "platform/display/DisplayObject.h"

namespace velmora {

/// One row of the drawer menu, which lights up while it is pressed.
class SubMenuItem : public DisplayObject
{
public:
    SubMenuItem(int width, int height, const QString& label, const QString& iconFrame, Callback callback,
                bool isLogout = false);

    void select() { m_highlight->setVisible(true); }

private:
    DisplayObject* m_highlight;
};

} // namespace velmora
