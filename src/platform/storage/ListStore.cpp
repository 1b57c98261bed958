#include "platform/storage/ListStore.h"

#include "platform/storage/Files.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace velmora {

namespace {

/// A line holds a JSON array of one text, which does not parse unless it is whole. The line break comes
/// first, so that an entry never continues a torn one.
QByteArray toLine(const QString& entry)
{
    return '\n' + QJsonDocument(QJsonArray{entry}).toJson(QJsonDocument::Compact);
}

} // namespace

ListStore::ListStore(const QString& name)
    : m_path(Files::dataFolder() + "/stores/" + name + ".jsonl")
{}

QStringList ListStore::entries() const
{
    QStringList entries;
    for (const QByteArray& line : Files::read(m_path).value_or(QByteArray()).split('\n')) {
        if (const QJsonValue entry = QJsonDocument::fromJson(line)[0]; entry.isString())
            entries << entry.toString();
    }
    return entries;
}

bool ListStore::append(const QString& entry)
{
    return Files::append(m_path, toLine(entry));
}

bool ListStore::removeFirst(qsizetype count)
{
    QByteArray kept;
    for (const QString& entry : entries().mid(count))
        kept += toLine(entry);
    return kept.isEmpty() ? Files::remove(m_path) : Files::write(m_path, kept);
}

void ListStore::clear()
{
    Files::remove(m_path);
}

} // namespace velmora
