#pragma once

#include <QLoggingCategory>

namespace velmora {

Q_DECLARE_LOGGING_CATEGORY(lcTrace)

/// One line of the debug trace, unquoted and without added spaces: `trace() << "Entering: " << id`.
/// It goes to standard error under `QT_LOGGING_RULES="velmora*.debug=true"`, and nowhere otherwise.
[[nodiscard]] QDebug trace();

} // namespace velmora
