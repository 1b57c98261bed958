#pragma once

#include <QStringList>

namespace velmora {

/// A named list of texts that lasts across runs and that only its owner can read. Appending costs the same
/// however long the list is, and an append that was cut short loses only its own entry.
class ListStore
{
public:
    explicit ListStore(const QString& name);

    /// Oldest first.
    [[nodiscard]] QStringList entries() const;

    bool append(const QString& entry);
    bool removeFirst(qsizetype count);
    void clear();

private:
    QString m_path;
};

} // namespace velmora
