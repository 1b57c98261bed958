#pragma once

#include "platform/storage/LocalStore.h"
#include "state/RecordFormats.h"

namespace velmora {

/// The place of one record in a local store.
template <typename Record>
struct StoredRecord {
    QLatin1String store;
    QLatin1String key;
    QLatin1String typeName;

    /// None if nothing is there, or a record of another type.
    [[nodiscard]] std::optional<Record> load() const
    {
        const std::optional<QJsonObject> stored = LocalStore(store).read(key, typeName);
        return stored ? std::optional(fromStored<Record>(*stored)) : std::nullopt;
    }

    /// Saving none clears the place. False if the store could not be changed, and then `whyNot` (if given)
    /// says why.
    bool save(const std::optional<Record>& record, QString* whyNot = nullptr) const
    {
        if (record)
            return LocalStore(store).write(key, typeName, toStored(*record), whyNot);
        return LocalStore(store).remove(key, whyNot);
    }
};

} // namespace velmora
