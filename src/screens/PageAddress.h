#pragma once

#include <QString>
#include <QVariant>

#include <vector>

namespace velmora {

/// One member of a page's query. The server minds the case of its name. The value is a text or an integer.
struct QueryMember {
    const char* name;
    QVariant value;
};

/// The address of a server page: its configured `link` as it stands, then `query` in the order given, with
/// every value percent-encoded. The result holds the user's token, so never trace or log it.
[[nodiscard]] QString pageAddress(const QString& link, const std::vector<QueryMember>& query);

} // namespace velmora
