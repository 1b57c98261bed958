#pragma once

#include <QJsonObject>

#include <vector>

namespace velmora {

/// The texts of a hub's three credit tiles. A count that is missing, empty or the number 0 reads "-".
struct CreditCounts {
    QString earned;
    QString used;
    QString remaining;
    bool canPlay = false;
};

/// The members that hold the counts are `prefix` followed by "Earned", "Used" and "Remaining".
[[nodiscard]] CreditCounts creditCounts(const QJsonObject& response, const QString& prefix);

struct HighScore {
    QString position;
    QString name;
    QString retailer;
    QString points;
    bool isUserEntry = false;
};

/// The user's own entry if there is one, then the winners, filled up to ten places.
[[nodiscard]] std::vector<HighScore> highScores(const QJsonObject& response);

} // namespace velmora
