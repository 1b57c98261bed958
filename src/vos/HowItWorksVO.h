#pragma once

#include <QString>

namespace velmora {

/// Where the how-it-works page was opened from.
struct HowItWorksVO {
    QString previousScreen; ///< A `Screen` id.
};

} // namespace velmora
