#pragma once

#include <QDateTime>
#include <QStringList>

namespace velmora {

/// The stored log of the exchanges with the web services. It lasts across runs and has no limit.
class RequestLog
{
public:
    static void add(const QString& body, const QDateTime& time = QDateTime::currentDateTime());

    /// Oldest first. Each begins with a line break, so that joined they are the log's text.
    [[nodiscard]] static QStringList entries();

    /// Removes what is left of an earlier result of `entries`, and nothing that was added since.
    static void remove(const QStringList& earlierEntries);

    static void clear();
};

/// A time as the log and the crash report write it: "Tue Jan 7 09:05:03 GMT+0100 2020".
[[nodiscard]] QString reportTimeText(const QDateTime& time);

} // namespace velmora
