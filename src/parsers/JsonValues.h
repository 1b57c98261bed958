#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QRgb>

#include <optional>
#include <vector>

/// How a member of a reply or of the configuration becomes a field. The servers are loose about types, so
/// every conversion takes any value, a missing one included.
namespace velmora::json {

/// A number, or a text that holds one, cut towards zero and wrapped into 32 bits; otherwise 0.
[[nodiscard]] int toWholeNumber(const QJsonValue& value);

/// A number, or a text that holds one; otherwise NaN.
[[nodiscard]] double toReal(const QJsonValue& value);

/// A text as it is, or the written form of a number or truth value; otherwise a null string.
[[nodiscard]] QString toText(const QJsonValue& value);

/// False for a missing member, null, false, 0 and the empty text. Everything else is true, even "false".
[[nodiscard]] bool toFlag(const QJsonValue& value);

/// A text of "0x" and hexadecimal digits, or a whole number, as 0xRRGGBB; otherwise black.
[[nodiscard]] QRgb toColour(const QJsonValue& value);

/// The elements of an array, each through `convert`; empty for anything but an array.
template <typename Convert>
[[nodiscard]] auto toList(const QJsonValue& value, Convert convert)
{
    const QJsonArray elements = value.toArray();
    std::vector<std::invoke_result_t<Convert, QJsonValue>> list;
    list.reserve(elements.size());
    for (const QJsonValue element : elements)
        list.push_back(convert(element));
    return list;
}

/// As `toList`, but none for anything but an array.
template <typename Convert>
[[nodiscard]] auto toOptionalList(const QJsonValue& value, Convert convert)
{
    return value.isArray() ? std::optional(toList(value, convert)) : std::nullopt;
}

} // namespace velmora::json
