/*
 * Turns the server's reply into the texts and the play permission that a hub needs, so the page
 * itself handles no JSON.
 */
#include "screens/game/Dashboard.h"

#include "parsers/JsonValues.h"

#include <QLocale>

namespace velmora {

namespace {

constexpr qsizetype LEAST_PLACES = 10;

QString countText(const QJsonValue& count)
{
    return json::toFlag(count) ? json::toText(count) : "-";
}

QString convertScore(const QJsonValue& score)
{
    // The fixed locale groups digits the same way on every device: 12500 becomes "12,500".
    return QLocale(QLocale::English).toString(json::toWholeNumber(score));
}

QString convertPosition(qsizetype index)
{
    // Index 0 gives "01" and index 9 gives "10". Longer numbers are not cut.
    return QString::number(index + 1).rightJustified(2, '0');
}

HighScore highScore(const QString& position, const QJsonValue& entry, bool isUserEntry)
{
    return {.position = position,
            .name = json::toText(entry["name"]),
            .retailer = json::toText(entry["retailer"]),
            .points = convertScore(entry["score"]),
            .isUserEntry = isUserEntry};
}

} // namespace

CreditCounts creditCounts(const QJsonObject& response, const QString& prefix)
{
    // Kept raw because canPlay needs the number and not the text: a 0 shows as "-" and also bars
    // play.
    const QJsonValue remaining = response.value(prefix + "Remaining");
    return {.earned = countText(response.value(prefix + "Earned")),
            .used = countText(response.value(prefix + "Used")),
            .remaining = countText(remaining),
            .canPlay = json::toReal(remaining) > 0};
}

std::vector<HighScore> highScores(const QJsonObject& response)
{
    std::vector<HighScore> rows;
    if (const QJsonValue own = response["userEntry"]; own.isObject())
        rows.push_back(highScore(json::toText(own["pos"]), own, true));

    // A missing or malformed list gives an empty array, and so ten placeholder rows.
    const QJsonArray winners = response["winners"].toArray();
    for (qsizetype index = 0; index < winners.size(); ++index)
        rows.push_back(highScore(convertPosition(index), winners[index], false));
    // With 4 winners this adds "05" to "10". With ten or more it adds nothing, and no winner is
    // dropped. The user's own row comes on top of that count.
    for (qsizetype index = winners.size(); index < LEAST_PLACES; ++index)
        rows.push_back(
            {.position = convertPosition(index), .name = "----", .retailer = "--", .points = "--"});
    return rows;
}

} // namespace velmora
