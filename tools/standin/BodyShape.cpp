/*
 * Checks a JSON body against a list of named, typed members and words the first difference it
 * finds. The members of the shape are tested in order and taken out of a copy of the body, so
 * whatever is left at the end was not asked for.
 */
#include "standin/BodyShape.h"

#include <QJsonObject>

#include <algorithm>

namespace velmora::standin {

namespace {

bool isTextMap(const QJsonValue& value)
{
    // toObject() turns anything else into an empty map, for which all_of is true, so isObject()
    // has to decide. A real empty object passes.
    const QJsonObject map = value.toObject();
    return value.isObject()
           && std::all_of(map.begin(), map.end(), [](const auto& entry) { return entry.isString(); });
}

bool hasType(const QJsonValue& value, BodyMember::Type type)
{
    using enum BodyMember::Type;
    switch (type) {
    case Text:
        return value.isString();
    case TextOrNull:
        return value.isString() || value.isNull();
    case Integer: // toInt() gives its default for anything but a whole 32-bit number.
        return value.toInt(0) == value.toInt(1);
    case Flag:
        return value.isBool();
    case TextMap:
        return isTextMap(value);
    }
    return false;
}

} // namespace

std::optional<QString> findMismatch(const QJsonValue& value, const BodyShape& shape)
{
    if (!value.isObject()) {
        return "Not a JSON object";
    }
    QJsonObject rest = value.toObject();
    for (const auto& [name, type] : shape) {
        if (!rest.contains(name)) {
            return "Missing member " + name;
        }
        if (!hasType(rest.take(name), type)) {
            return "Wrong type in member " + name;
        }
    }
    if (!rest.isEmpty()) {
        return "Unexpected member " + rest.begin().key();
    }
    return std::nullopt;
}

} // namespace velmora::standin
