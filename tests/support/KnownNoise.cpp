#include "support/KnownNoise.h"

#include <QMessageLogContext>

namespace velmora::knownNoise {

namespace {

QtMessageHandler s_next = nullptr;

void filter(QtMsgType type, const QMessageLogContext& context, const QString& line)
{
    if (!isKnown(line))
        s_next(type, context, line);
}

} // namespace

bool isKnown(const QString& line)
{
    static const QStringList LINES{"No suitable graphics backend found"};
    // Some of them end with a line break of their own.
    return LINES.contains(line.endsWith('\n') ? line.chopped(1) : line);
}

void silence()
{
    if (!s_next)
        s_next = qInstallMessageHandler(filter);
}

} // namespace velmora::knownNoise
