/*
 * Looks up a Qt curve by the enum's position, so the table must keep the order of Easing; at()
 * throws beyond its end.
 */
#include "platform/core/Easing.h"

#include <QEasingCurve>

#include <array>

namespace velmora {

double ease(Easing easing, double progress)
{
    static const std::array<QEasingCurve, 4> curves{QEasingCurve::Linear, QEasingCurve::InCubic,
                                                    QEasingCurve::OutCubic, QEasingCurve::OutBounce};
    return curves.at(static_cast<std::size_t>(easing)).valueForProgress(progress);
}

} // namespace velmora
