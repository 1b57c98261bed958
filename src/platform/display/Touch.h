#pragma once

#include <QPointF>

namespace velmora {

/// One step of a finger, or of the mouse. Positions are in the window's pixels, which are the scene's:
/// `mapFromScene` takes them into an object. The stage need not begin at the window's left edge.
struct Touch {
    /// `Cancelled` takes the place of `Ended` when a scroll container or a dialog takes over.
    enum class Phase { Began, Moved, Ended, Cancelled };

    int id = 0;
    Phase phase = Phase::Began;
    QPointF position;
    QPointF start;
};

} // namespace velmora
