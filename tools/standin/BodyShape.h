#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>
#include <vector>

namespace velmora::standin {

/// One member that a JSON body must have.
struct BodyMember {
    enum class Type { Text, TextOrNull, Integer, Flag, TextMap };

    QString name;
    Type type;
};

/// All the members of a JSON body: no more and no fewer are accepted.
using BodyShape = std::vector<BodyMember>;

/// The first way in which `value` is not an object of that shape, in words.
[[nodiscard]] std::optional<QString> findMismatch(const QJsonValue& value, const BodyShape& shape);

} // namespace velmora::standin
