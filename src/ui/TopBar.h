#pragma once

#include "platform/display/DisplayObject.h"

#include <QRgb>

namespace velmora {

/// The white title bar of the section screens, reaching up over the notch: the brand's logo, a title, and at
/// the right the drawer and information buttons.
class TopBar : public DisplayObject
{
public:
    /// Below the notch, in design units.
    static constexpr int HEIGHT = 200;

    TopBar(const QString& title, const QString& logoFilename, QRgb colour, bool showDrawerButton = true,
           bool showInfoButton = false, Callback drawerCallback = {}, Callback infoCallback = {});

private:
    void addButton(const QString& name, const QRectF& area, Callback callback);
};

} // namespace velmora
