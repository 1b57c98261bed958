#pragma once

#include "platform/display/DisplayObject.h"

namespace velmora {

/// The white card of the text overlay: a title, a close cross and copy that scrolls if the stage is too short
/// for it. Both texts are simple HTML.
class OverlayCard : public DisplayObject
{
public:
    OverlayCard(const QString& title, const QString& copy, Callback closeTapped);

private:
    void addHeading(const QString& title, Callback closeTapped);
    [[nodiscard]] double addCopy(const QString& copy, double top);
};

} // namespace velmora
