/*
 * Builds the sample replies of the two games: the data for a game's page, the launch of a play and
 * the answer to its result. Both games share the rows for past plays and credits, and each adds
 * its own prizes to a play. The rows are computed from their index, so every call gives the same
 * reply.
 */
#include "services/CannedReplies.h"

#include <array>

namespace velmora::canned {

namespace {

// Must not be 0, since `GameApiService` takes a launch with a play id of 0 as unusable.
constexpr int GAME_PLAY_ID = 5;
constexpr int TOP_SCORE = 99999;
constexpr std::array PRIZES{"500 points", "250 points", "100 points", "50 points", "25 points"};

QJsonObject statement(int i)
{
    const QString gameID = QString::number(4810 - i);
    // Index 0 gives `1,950` and index 9 gives `1,320`. The thousands are fixed text, so this holds
    // only while the rest has three digits, up to index 12; index 13 would give `1,40`.
    const QString score = QString("1,%1").arg(950 - 70 * i);
    return {
        {"date", QString("%1/12").arg(20 - i)},
        {"gameDetails", gameID + '/' + score},
        {"score", score},
        {"gameID", gameID},
        {"info", "Sample campaign"},
    };
}

QJsonObject credit(int i)
{
    return {
        {"creditID", QString::number(1000001 + i)},
        {"source", i % 2 == 0 ? "Learning" : "Sales claim"},
        {"score", 0},
        {"expirationDate", QString("%1/01").arg(10 + i)},
    };
}

QJsonObject winner(const QString& name)
{
    return {{"name", name}, {"score", TOP_SCORE}, {"retailer", "Sample Motors"}};
}

} // namespace

QJsonObject laneSwitchDashboard()
{
    const auto question = [](int i) {
        return QJsonArray{QString("Sample question %1: which answer is right?").arg(i + 1), "This one",
                          "Not this one", "Nor this one"};
    };
    const auto play = [](int i) {
        QJsonObject row = statement(i);
        // Ten plays share five prizes, so the remainder starts the list again at the sixth play.
        row.insert("prize", PRIZES[i % PRIZES.size()]);
        return row;
    };
    const auto leader = [](int i) {
        return winner(i == 2 ? "Maximiliana Wilhelmina Featherstonehaugh-Montgomery of Sampleton"
                             : QString("Driver %1").arg(i + 1));
    };
    // Position 88 lies beyond the 25 winners, so the user's row is given apart from theirs.
    QJsonObject userEntry = winner("Sam Sample");
    userEntry.insert("pos", 88);

    return reply({
        {"time", 90},
        {"continues", 3},
        {"pointsForWin", 1000},
        {"hubCreditsRemaining", 1},
        {"hubCreditsEarned", 6},
        {"hubCreditsUsed", 5},
        {"questions", rows(5, question)},
        {"statements", rows(10, play)},
        {"creditStatement", rows(4, credit)},
        {"winners", rows(25, leader)},
        {"userEntry", userEntry},
    });
}

QJsonObject laneSwitchLaunch()
{
    return reply({{"gamePlayID", GAME_PLAY_ID}});
}

QJsonObject slotMachineData()
{
    const auto prize = [](int i) {
        return QJsonObject{{"description", PRIZES[i]}, {"highlight", i == 2 || i == 4}};
    };
    const auto play = [&](int i) {
        QJsonObject row = statement(i);
        row.insert("prizes", rows(PRIZES.size(), prize));
        return row;
    };
    return reply({
        {"creditsRemaining", 1},
        {"creditsEarned", 2},
        {"creditsUsed", 3},
        {"statements", rows(10, play)},
        {"creditStatement", rows(2, credit)},
    });
}

QJsonObject slotMachineLaunch()
{
    // Prizes are numbered from 1: the first spin is prize 1, with `You have won 500 points!`.
    const auto spin = [](int i) {
        return QJsonObject{{"prize", i + 1}, {"description", QString("You have won %1!").arg(PRIZES[i])}};
    };
    return reply({{"gamePlayID", GAME_PLAY_ID}, {"spins", rows(PRIZES.size(), spin)}});
}

// Unlike `nothing`, this still holds a `response`, though an empty one.
QJsonObject gameResult()
{
    return reply({});
}

} // namespace velmora::canned
