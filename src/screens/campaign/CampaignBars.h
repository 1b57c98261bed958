#pragma once

// The bars and the back arrow that only the campaign screens use.

#include "platform/display/Image.h"

namespace velmora {

/// A white title bar with a logo and the drawer button, reaching up over the notch.
class TopBarLegacy : public DisplayObject
{
public:
    /// `barHeight` is in pixels, without the notch.
    TopBarLegacy(int barHeight, const Texture& logo, Callback drawerCallback);
};

/// Two tabs across the stage, each a placeholder icon over a label. They fire as soon as a touch begins.
class HeaderButtons : public DisplayObject
{
public:
    struct Tab {
        QRgb background;
        QRgb labelColour;
        QString label;
        Callback callback;
    };

    HeaderButtons(const Tab& left, const Tab& right);
};

/// A back arrow. It fires as soon as a touch begins.
class Back : public DisplayObject
{
public:
    Back(QRgb colour, Callback callback);
};

} // namespace velmora
