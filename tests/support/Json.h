#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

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

/// A copy of a document in which one value, at any depth, has another type.
struct WrongType {
    QJsonValue document;
    QString path;  ///< Of the value replaced: "a/b", with the index for an array's first element.
    bool wasGroup; ///< Whether an object was replaced.
};

/// Calls `visit` with every way of giving one value of `value` another type: the value itself, each member of
/// an object, and the first element of an array.
inline void forEachWrongType(const QJsonValue& value, const std::function<void(const WrongType&)>& visit,
                             const QString& path = {})
{
    for (const QJsonValue other : jsonValue("[null, true, -1e300, 'text', [[]], {'a': {}}]").toArray())
        visit({other, path, value.isObject()});
    const auto inner = [&](const QString& name) { return path.isEmpty() ? name : path + '/' + name; };
    for (const QString& name : value.toObject().keys()) {
        forEachWrongType(
            value[name],
            [&](const WrongType& member) {
                QJsonObject object = value.toObject();
                object[name] = member.document;
                visit({object, member.path, member.wasGroup});
            },
            inner(name));
    }
    if (!value.toArray().isEmpty()) {
        forEachWrongType(
            value[0],
            [&](const WrongType& element) {
                QJsonArray array = value.toArray();
                array[0] = element.document;
                visit({array, element.path, element.wasGroup});
            },
            inner("0"));
    }
}

} // namespace velmora
