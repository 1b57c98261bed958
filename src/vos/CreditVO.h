#pragma once

#include <QString>

namespace velmora {

/// One row of a list of game credits.
struct CreditVO {
    QString source;
    QString creditID;
    QString expirationDate;
};

} // namespace velmora
