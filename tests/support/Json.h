#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace velmora {

/// Reads JSON written with single quotes, which are easier on the eye inside a C++ literal.
[[nodiscard]] inline QJsonValue jsonValue(QByteArray text)
{
    const QJsonDocument document = QJsonDocument::fromJson('[' + text.replace('\'', '"') + ']');
    EXPECT_TRUE(document.isArray()) << "Not JSON: " << text.toStdString();
    return document[0];
}

[[nodiscard]] inline QJsonObject jsonObject(const QByteArray& text)
{
    return jsonValue(text).toObject();
}

/// `object` with the member at `path` ("a/b/c") set to `value`, or removed if that is undefined.
[[nodiscard]] inline QJsonObject withMember(QJsonObject object, const QString& path, const QJsonValue& value)
{
    const QString name = path.section('/', 0, 0);
    object.insert(
        name, name == path ? value : withMember(object.value(name).toObject(), path.section('/', 1), value));
    return object;
}

} // namespace velmora
