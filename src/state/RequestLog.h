#pragma once

#include <QDateTime>
#include <QStringList>

namespace velmora {

/// The stored log of the exchanges with the web services. It lasts across runs and has no limit.
class RequestLog
{
public:
    /// While a silence that holds lives, `add` writes nothing: for what is done on behalf of a user who has
    /// signed out, since the log is mailed as the report of whoever is signed in. On the UI thread only.
    class Silence
    {
    public:
        explicit Silence(bool holds);
        ~Silence();
        Silence(const Silence&) = delete;
        Silence& operator=(const Silence&) = delete;

    private:
        bool m_holds;
    };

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
