#pragma once

#include "platform/display/DisplayObject.h"

#include <QRgb>

namespace velmora {

/// The tab bar along the bottom of the section screens. It keeps no selection: the lit cell fires too.
class Footer : public DisplayObject
{
public:
    /// Web pages name the cells by these numbers.
    enum Cell : int { NONE = -1, HOME = 1, PERFORM, LEARN, PLAY, ENGAGE };

    /// In design units.
    static constexpr int HEIGHT = 150;

    Footer(QRgb unlitColour, QRgb litColour, const std::function<void(Cell)>& callback, QRgb borderColour,
           Cell litCell = NONE);
};

} // namespace velmora
