/*
 * Loads the demo JSON once, on construction, and reads other asset files from disk whenever they
 * are asked for. The free functions walk the lists in that JSON and turn its day counts into
 * dates. Those dates share one process-wide today, which is the system's date until pinToday()
 * replaces it.
 */
#include "standin/DemoContent.h"

#include <QDate>
#include <QFile>
#include <QJsonDocument>
#include <QLocale>

#include <atomic>
#include <stdexcept>

namespace velmora::standin {

namespace {

QJsonObject load(const QDir& assets, const QString& name)
{
    QFile file(assets.filePath("demo/" + name));
    // An unopened file yields empty bytes, which parse to a null document, so a missing file,
    // broken JSON and a top-level array all end in the same exception.
    const auto document =
        QJsonDocument::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    if (!document.isObject()) {
        throw std::runtime_error("cannot read " + file.fileName().toStdString());
    }
    return document.object();
}

} // namespace

// `assets` must stay the first member declared, because the loads after it use it.
DemoContent::DemoContent(const QString& assetsFolder)
    : assets(assetsFolder)
    , alerts(load(assets, "alerts.json"))
    , news(load(assets, "news.json"))
    , course(load(assets, "course.json"))
    , campaigns(load(assets, "campaigns.json"))
    , laneSwitch(load(assets, "lane-switch.json"))
    , slotMachine(load(assets, "slot-machine.json"))
{}

std::optional<QByteArray> DemoContent::file(const QString& folder, const QString& name) const
{
    QFile file(assets.filePath(folder + '/' + name));
    // Only a whole ".." segment is refused: "x/../b.png" is, "a..b.png" is not.
    if (name.split('/').contains("..") || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

QList<QJsonObject> objectsOf(const QJsonValue& list)
{
    QList<QJsonObject> objects;
    for (const auto entry : list.toArray()) {
        objects.append(entry.toObject());
    }
    return objects;
}

std::optional<QJsonObject> findById(const QJsonValue& list, int id)
{
    for (const QJsonObject& entry : objectsOf(list)) {
        if (entry["id"].toInt() == id) {
            return entry;
        }
    }
    return std::nullopt;
}

namespace {

/// The Julian day of the pinned today; 0 while none is pinned.
std::atomic<qint64> s_pinnedToday{0};

} // namespace

QString dateText(int daysFromToday, const QString& format)
{
    // Read once, so that a pinToday() on another thread cannot change the value between the test
    // and its use.
    const qint64 pinned = s_pinnedToday;
    const QDate today = pinned != 0 ? QDate::fromJulianDay(pinned) : QDate::currentDate();
    return QLocale::c().toString(today.addDays(daysFromToday), format);
}

void pinToday(const QDate& day)
{
    s_pinnedToday = day.toJulianDay();
}

} // namespace velmora::standin
