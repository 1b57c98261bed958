/*
 * Checks how a server's response turns into the texts of a dashboard: the counts of credits, with
 * the right to play, and the rows of a high score table. Fields that are missing or of an odd type
 * must still give a text to show.
 */
#include "screens/game/Dashboard.h"

#include <QJsonArray>

#include <gmock/gmock.h>

namespace velmora {

namespace {

QStringList linesOf(const QJsonObject& response)
{
    QStringList lines;
    for (const HighScore& row : highScores(response))
        lines << QStringList{row.position, row.name, row.retailer, row.points}.join('|')
                     + (row.isUserEntry ? "*" : "");
    return lines;
}

TEST(Dashboard, OnlyARemainingCountAboveZeroAllowsAPlay)
{
    const struct {
        QJsonValue remaining;
        QString shown;
        bool canPlay;
    } cases[] = {
        {2, "2", true},   {"2", "2", true},  {0, "-", false},         {"0", "0", false},
        {"", "-", false}, {-1, "-1", false}, {"some", "some", false}, {QJsonValue(), "-", false},
    };
    for (const auto& [remaining, shown, canPlay] : cases) {
        const CreditCounts counts =
            creditCounts({{"creditsUsed", 3}, {"creditsRemaining", remaining}}, "credits");
        // The response has no count of earned credits, which shows as a dash.
        EXPECT_EQ(QStringList({counts.earned, counts.used, counts.remaining}),
                  QStringList({"-", "3", shown}));
        EXPECT_EQ(counts.canPlay, canPlay) << shown.toStdString();
    }
}

TEST(Dashboard, TheOwnEntryComesFirstAndFillersCompleteTenPlaces)
{
    const QJsonObject own{{"pos", 5}, {"name", "Me"}, {"retailer", "Mine"}, {"score", 999}};
    const QJsonArray winners{QJsonObject{{"name", "A"}, {"retailer", "X"}, {"score", 1234567}},
                             QJsonObject{{"name", "B"}, {"score", "1000.9"}}, QJsonObject{{"score", "many"}}};
    // The own entry keeps its place 5 and stands before the ten places, which makes eleven rows;
    // the winners are numbered by their order, and 1000.9 loses its fraction.
    const QStringList lines = linesOf({{"userEntry", own}, {"winners", winners}});
    EXPECT_EQ(lines.mid(0, 5),
              QStringList({"5|Me|Mine|999*", "01|A|X|1,234,567", "02|B||1,000", "03|||0", "04|----|--|--"}));
    EXPECT_EQ(lines.mid(10), QStringList("10|----|--|--"));

    EXPECT_EQ(linesOf({{"userEntry", own}}).size(), 11);
    EXPECT_EQ(linesOf({{"userEntry", QJsonValue()}}).size(), 10);
    // Ten rows are the least, not the most: a hundred winners stay a hundred, numbered by their
    // order whatever their pos says.
    const QJsonArray many = QJsonArray::fromVariantList(QVariantList(100, own));
    EXPECT_EQ(linesOf({{"winners", many}}).mid(99), QStringList("100|Me|Mine|999"));
}

} // namespace

} // namespace velmora
