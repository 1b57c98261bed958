/*
 * Keeps one JSON file that maps each key to an object holding a type and a record. A change loads
 * the whole file, alters the map in memory and saves all of it again, so its cost grows with the
 * store.
 */
#include "platform/storage/LocalStore.h"

#include "platform/storage/Files.h"

#include <QJsonDocument>

namespace velmora {

namespace {

constexpr QLatin1String TYPE_KEY("type");
constexpr QLatin1String RECORD_KEY("record");

} // namespace

LocalStore::LocalStore(const QString& name)
    : m_path(Files::dataFolder() + "/stores/" + name + ".json")
{}

std::optional<QJsonObject> LocalStore::read(const QString& key, const QString& type) const
{
    const QJsonValue entry = load().value(key);
    // A key that is not set gives an undefined value, whose members are undefined too, so it
    // already fails the type check.
    if (entry[TYPE_KEY] != type || !entry[RECORD_KEY].isObject())
        return std::nullopt;
    return entry[RECORD_KEY].toObject();
}

bool LocalStore::write(const QString& key, const QString& type, const QJsonObject& record, QString* whyNot)
{
    QJsonObject entries = load();
    entries[key] = QJsonObject{{TYPE_KEY, type}, {RECORD_KEY, record}};
    return save(entries, whyNot);
}

bool LocalStore::remove(const QString& key, QString* whyNot)
{
    QJsonObject entries = load();
    // Removing a key that is not there succeeds without touching the file.
    return entries.take(key).isUndefined() || save(entries, whyNot);
}

QJsonObject LocalStore::load() const
{
    // A missing file gives no bytes; these, like damaged JSON, parse to a null document with an
    // empty object.
    return QJsonDocument::fromJson(Files::read(m_path).value_or(QByteArray())).object();
}

bool LocalStore::save(const QJsonObject& entries, QString* whyNot)
{
    return Files::write(m_path, QJsonDocument(entries).toJson(QJsonDocument::Compact), whyNot);
}

} // namespace velmora
