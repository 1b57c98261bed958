#pragma once

#include "standin/Endpoint.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

namespace velmora::standin {

/// One HTTP request as the stand-in server received it.
struct Request {
    Endpoint endpoint = Endpoint::Unknown;
    QString method;
    QString path;                   ///< Decoded, with its leading "/".
    QString query;                  ///< As sent, still percent-encoded, without the "?".
    QMap<QString, QString> headers; ///< Names are in lower case.
    QByteArray body;

    /// The body's members; none when it is not a JSON object.
    [[nodiscard]] QJsonObject json() const;

    /// The names of the query's members, in the order sent.
    [[nodiscard]] QStringList queryNames() const;

    /// A query member, decoded as web servers do it: a bare "+" is a space.
    [[nodiscard]] QString queryValue(const QString& name) const;
};

} // namespace velmora::standin
