#include "platform/storage/LocalStore.h"

#include "platform/storage/Files.h"

#include <QJsonDocument>

namespace velmora {

namespace {

constexpr QLatin1String typeKey("type");
constexpr QLatin1String recordKey("record");

} // namespace

LocalStore::LocalStore(const QString& name)
    : m_path(Files::dataFolder() + "/stores/" + name + ".json")
{}

std::optional<QJsonObject> LocalStore::read(const QString& key, const QString& type) const
{
    const QJsonValue entry = load().value(key);
    if (entry[typeKey] != type || !entry[recordKey].isObject())
        return std::nullopt;
    return entry[recordKey].toObject();
}

bool LocalStore::write(const QString& key, const QString& type, const QJsonObject& record)
{
    QJsonObject entries = load();
    entries[key] = QJsonObject{{typeKey, type}, {recordKey, record}};
    return save(entries);
}

bool LocalStore::remove(const QString& key)
{
    QJsonObject entries = load();
    return entries.take(key).isUndefined() || save(entries);
}

QJsonObject LocalStore::load() const
{
    return QJsonDocument::fromJson(Files::read(m_path).value_or(QByteArray())).object();
}

bool LocalStore::save(const QJsonObject& entries)
{
    return Files::write(m_path, QJsonDocument(entries).toJson(QJsonDocument::Compact));
}

} // namespace velmora
