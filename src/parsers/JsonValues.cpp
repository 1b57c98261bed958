/*
 * Converts loosely typed JSON values into plain ones, giving a fallback in place of an error.
 * `toWholeNumber` builds on `toReal`, and `toColour` on `toWholeNumber`, so a change to how
 * numbers are read reaches all three.
 */
#include "parsers/JsonValues.h"

#include "vos/UnsetReal.h"

#include <QLocale>

#include <cmath>

namespace velmora::json {

namespace {

QString writtenForm(const QJsonValue& number)
{
    // An id may have more digits than a double holds.
    if (const qint64 whole = number.toInteger(); whole != 0)
        return QString::number(whole);
    // Reached for fractions and for 0, since `toInteger` gives 0 for what is not a whole number:
    // 2.5 is written "2.5".
    return QString::number(number.toDouble(), 'g', QLocale::FloatingPointShortest);
}

} // namespace

int toWholeNumber(const QJsonValue& value)
{
    const double number = toReal(value);
    if (std::isnan(number))
        return 0;
    // The remainder comes first because casting a double beyond the range of `qint64` is
    // undefined. 4294967297 gives 1, 3000000000 gives -1294967296 and -2.7 gives -2.
    return static_cast<int>(static_cast<qint64>(std::fmod(number, 0x1p32)));
}

double toReal(const QJsonValue& value)
{
    bool isNumber = value.isDouble();
    const double number = isNumber ? value.toDouble() : value.toString().toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? number : UNSET_REAL;
}

QString toText(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool() ? "true" : "false";
    if (value.isDouble())
        return writtenForm(value);
    // Keeps an empty text apart from a missing one: `QString("")` is empty but not null.
    return value == "" ? QString("") : value.toString();
}

bool toFlag(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble() != 0;
    if (value.isString())
        return !value.toString().isEmpty();
    return value.toBool() || value.isArray() || value.isObject();
}

QRgb toColour(const QJsonValue& value)
{
    const QString text = value.toString();
    const bool isHexadecimal = text.startsWith("0x", Qt::CaseInsensitive);
    // The mask drops any alpha byte: "0xFFFF8800" becomes 0xFF8800. Without the prefix digits are
    // decimal, so "255" is 0x0000FF.
    return (isHexadecimal ? text.toUInt(nullptr, 16) : static_cast<QRgb>(toWholeNumber(value))) & RGB_MASK;
}

} // namespace velmora::json
