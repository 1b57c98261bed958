/*
 * Appends timed lines to a stored list, and lets an exporter take a snapshot with `entries` and
 * later drop just those lines with `remove`.
 */
#include "state/RequestLog.h"

#include "constants/Config.h"
#include "platform/storage/ListStore.h"

#include <QHash>
#include <QLocale>

namespace velmora {

namespace {

// A count, not a flag, so that silences may overlap: `add` writes again only when the last one
// that holds has ended.
int silences = 0;

ListStore store()
{
    return ListStore(Config::SHARED_OBJECT_API_SERVICE_LOG);
}

} // namespace

RequestLog::Silence::Silence(bool holds)
    : m_holds(holds)
{
    silences += int(m_holds);
}

RequestLog::Silence::~Silence()
{
    silences -= int(m_holds);
}

void RequestLog::add(const QString& body, const QDateTime& time)
{
    if (silences > 0)
        return;
    store().append("\r\n" + reportTimeText(time) + '|' + body + ']');
}

QStringList RequestLog::entries()
{
    return store().entries();
}

void RequestLog::remove(const QStringList& earlierEntries)
{
    // A count alone would not do: a sign-out or another export may have shortened the log meanwhile.
    QHash<QString, int> occurrences;
    for (const QString& entry : earlierEntries)
        ++occurrences[entry];

    const QStringList current = entries();
    qsizetype count = 0;
    // Stops at the first entry not in the snapshot. With A, B, C taken and B, C, D stored now, two
    // entries go and D stays.
    while (count < current.size() && occurrences[current[count]]-- > 0)
        ++count;
    store().removeFirst(count);
}

void RequestLog::clear()
{
    store().clear();
}

QString reportTimeText(const QDateTime& time)
{
    // The sign is printed apart from the digits: -210 minutes gives "GMT-0330".
    const int minutesEast = time.offsetFromUtc() / 60;
    return QLocale::c().toString(time, u"ddd MMM d HH:mm:ss")
           + QString::asprintf(" GMT%c%02d%02d %04d", minutesEast < 0 ? '-' : '+', std::abs(minutesEast) / 60,
                               std::abs(minutesEast) % 60, time.date().year());
}

} // namespace velmora
