#pragma once

#include <QJsonObject>

#include <optional>

namespace velmora {

/// A named store of typed records that lasts across runs and that only its owner can read. The object holds
/// nothing but the name: every call goes to the disk. A damaged store reads as empty.
class LocalStore
{
public:
    explicit LocalStore(const QString& name);

    /// None if the key is not set, or holds a record of another type.
    [[nodiscard]] std::optional<QJsonObject> read(const QString& key, const QString& type) const;

    /// Replaces the store atomically. False if it could not be written, and then `whyNot` (if given) says
    /// why.
    bool write(const QString& key, const QString& type, const QJsonObject& record, QString* whyNot = nullptr);
    bool remove(const QString& key, QString* whyNot = nullptr);

private:
    [[nodiscard]] QJsonObject load() const;
    bool save(const QJsonObject& entries, QString* whyNot);

    QString m_path;
};

} // namespace velmora
