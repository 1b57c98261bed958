#pragma once

#include "constants/Brands.h"
#include "platform/display/DisplayObject.h"

namespace velmora {

/// A row of the brand list: the badge, the strapline and a line in the brand's colour. It lights up while it
/// is pressed.
class BrandMenuItem : public DisplayObject
{
public:
    BrandMenuItem(int width, int height, const BrandLook& brand, Callback callback);

    void select() { m_highlight->setVisible(true); }
    void deselect() { m_highlight->setVisible(false); }

private:
    DisplayObject* m_highlight = nullptr;
};

} // namespace velmora
