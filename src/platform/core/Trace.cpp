/*
 * Builds the debug lines of a category silent by default.
 */
#include "platform/core/Trace.h"

namespace velmora {

Q_LOGGING_CATEGORY(lcTrace, "velmora", QtInfoMsg)

QDebug trace()
{
    return QMessageLogger().debug(lcTrace()).noquote().nospace();
}

} // namespace velmora
