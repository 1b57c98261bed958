/*
 * Joins the members with `&`; encoding turns an `&` inside a value into `%26`, so it cannot start
 * another member.
 */
#include "screens/PageAddress.h"

#include <QStringList>
#include <QUrl>

namespace velmora {

QString pageAddress(const QString& link, const std::vector<QueryMember>& query)
{
    QStringList members;
    for (const auto& [name, value] : query)
        members << QString(name) + '=' + QString::fromLatin1(QUrl::toPercentEncoding(value.toString()));
    return link + '?' + members.join('&');
}

} // namespace velmora
