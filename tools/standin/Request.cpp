/*
 * Parses the body and the raw query anew on each call and keeps no result.
 */
#include "standin/Request.h"

#include <QJsonDocument>
#include <QUrl>

namespace velmora::standin {

QJsonObject Request::json() const
{
    return QJsonDocument::fromJson(body).object();
}

QStringList Request::queryNames() const
{
    QStringList names;
    for (const QString& member : query.split('&', Qt::SkipEmptyParts)) {
        names.append(member.section('=', 0, 0));
    }
    return names;
}

QString Request::queryValue(const QString& name) const
{
    for (const QString& member : query.split('&')) {
        if (member.section('=', 0, 0) == name) {
            // Plus signs are replaced before decoding, so that an encoded one survives: "a+b%2Bc"
            // gives "a b+c". The open-ended section keeps later equals signs in the value.
            return QUrl::fromPercentEncoding(member.section('=', 1).toUtf8().replace('+', ' '));
        }
    }
    return {};
}

} // namespace velmora::standin
