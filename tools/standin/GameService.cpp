/*
 * Answers the calls of the two games by turning the caller's ledgers and the demo content into
 * JSON. The launch handlers spend a credit and return a play id, which the finish handlers expect
 * back with the result; describing the game then lists that play in its statements. The handlers
 * use the call's caller without a check, so their routes must require a token.
 */
#include "standin/GameService.h"

#include <QLocale>

#include <algorithm>

namespace velmora::standin {

namespace {

constexpr qsizetype LEADERBOARD_ROWS = 10;
constexpr auto NO_CREDITS = "You have no credits left for this game";

QJsonArray creditStatement(const GameLedger& ledger)
{
    QJsonArray rows;
    for (const GameLedger::Credit& credit : ledger.credits()) {
        rows.append(QJsonObject{
            {"creditID", QString::number(credit.id)},
            {"source", credit.source},
            {"expirationDate", dateText(credit.daysLeft)},
        });
    }
    return rows;
}

/// The members that the history rows of both games share.
QJsonObject statement(const GameLedger::Play& play, const QJsonObject& game)
{
    // English grouping gives 12500 as "12,500", so play 73101 gets the details "73101/12,500".
    const QString score = QLocale(QLocale::English).toString(play.score);
    return {
        {"date", dateText(-play.daysAgo)},
        {"gameID", QString::number(play.id)},
        {"gameDetails", QString("%1/%2").arg(play.id).arg(score)},
        {"score", score},
        {"info", game["campaign"]},
    };
}

/// Adds `winners` and `userEntry`: the caller's best score, ranked among the demo's rivals.
void addLeaderboard(QJsonObject& dashboard, const Participant& caller, const QJsonValue& rivals)
{
    const int best = caller.laneSwitch.bestScore();
    QJsonObject own{
        {"name", QString(caller.account.firstName + ' ' + caller.account.lastName)},
        {"retailer", caller.account.retailer},
        {"score", best},
    };
    QList<QJsonObject> ranking = objectsOf(rivals);
    // A rival with the same score counts as ahead. With rivals at 900, 700 and 500 and a best of
    // 700, two are ahead and the caller is third.
    const qsizetype ahead = std::ranges::count_if(
        ranking, [&](const QJsonObject& rival) { return rival["score"].toInt() >= best; });
    // This index fits only while the content lists the rivals from the highest score down, since
    // nothing sorts them here. The row is copied in before `pos` is set, so the caller's row among
    // the winners lacks it.
    ranking.insert(ahead, own);
    own["pos"] = static_cast<int>(ahead) + 1;

    QJsonArray winners;
    // A caller below the last row is left out here but still gets a `userEntry`, with a position
    // such as 14.
    std::ranges::copy(ranking.mid(0, LEADERBOARD_ROWS), std::back_inserter(winners));
    dashboard["winners"] = winners;
    dashboard["userEntry"] = own;
}

/// The content gives a spin as its prize code alone.
QJsonObject spin(const QJsonValue& code, const QJsonObject& game)
{
    return {{"prize", code}, {"description", game["prizes"][code.toInt()]}};
}

Reply finish(const Call& call, Game game)
{
    const int playId = call.body["gamePlayID"].toInt();
    // toInt() gives 0 for anything that is not a whole number, so such an id is refused here too.
    if (playId <= 0) {
        return Reply::failure("This play could not be found");
    }
    // The ledger ignores a result that it already has, so sending one again changes nothing and
    // still gets a success.
    call.caller->ledger(game).finish(playId, call.body["score"].toInt(), call.body["win"].toBool());
    return Reply::success();
}

} // namespace

Reply describeLaneSwitch(const Call& call)
{
    const QJsonObject& game = call.programme.content.laneSwitch;
    const GameLedger& ledger = call.caller->laneSwitch;
    QJsonArray statements;
    for (const GameLedger::Play& play : ledger.history()) {
        QJsonObject row = statement(play, game);
        row["prize"] = game[play.won ? "prize" : "noPrize"];
        statements.append(row);
    }
    QJsonObject dashboard{
        {"time", game["time"]},
        {"continues", game["continues"]},
        {"pointsForWin", game["pointsForWin"]},
        {"prize", game["prize"]},
        {"questions", game["questions"]},
        {"hubCreditsEarned", ledger.creditsEarned()},
        {"hubCreditsUsed", ledger.creditsUsed()},
        {"hubCreditsRemaining", ledger.creditsRemaining()},
        {"statements", statements},
        {"creditStatement", creditStatement(ledger)},
    };
    addLeaderboard(dashboard, *call.caller, game["rivals"]);
    return Reply::success(dashboard);
}

Reply launchLaneSwitch(const Call& call)
{
    const auto playId = call.caller->laneSwitch.launch();
    // A launch without a credit leaves the ledger as it was, so no play id is used up.
    return playId ? Reply::success({{"gamePlayID", *playId}}) : Reply::failure(NO_CREDITS);
}

Reply finishLaneSwitch(const Call& call)
{
    return finish(call, Game::LaneSwitch);
}

Reply describeSlotMachine(const Call& call)
{
    const QJsonObject& game = call.programme.content.slotMachine;
    const GameLedger& ledger = call.caller->slotMachine;
    QJsonArray statements;
    for (const GameLedger::Play& play : ledger.history()) {
        QJsonArray prizes;
        for (const QJsonValue code : play.spins) {
            // The history keeps bare codes, so the descriptions are looked up on each call. Every
            // code but 0 is highlighted: of the spins 0, 2, 2 the last two are.
            prizes.append(
                QJsonObject{{"description", game["prizes"][code.toInt()]}, {"highlight", code != 0}});
        }
        QJsonObject row = statement(play, game);
        row["prizes"] = prizes;
        statements.append(row);
    }
    return Reply::success({
        {"creditsEarned", ledger.creditsEarned()},
        {"creditsUsed", ledger.creditsUsed()},
        {"creditsRemaining", ledger.creditsRemaining()},
        {"statements", statements},
        {"creditStatement", creditStatement(ledger)},
    });
}

Reply launchSlotMachine(const Call& call)
{
    const QJsonObject& game = call.programme.content.slotMachine;
    GameLedger& ledger = call.caller->slotMachine;
    const QJsonArray plays = game["plays"].toArray();
    // Chosen before launch(), which raises the used count. The listed plays take turns: with 3 of
    // them and 4 credits used, 4 % 3 = 1 picks the second. The content must list at least one, as
    // the remainder needs a divisor other than zero.
    const QJsonArray codes = plays[ledger.creditsUsed() % plays.size()].toArray();
    // The ledger keeps these codes until the result arrives, so the history can show the spins
    // although finish() does not read them from the call.
    const auto playId = ledger.launch(codes);
    if (!playId) {
        return Reply::failure(NO_CREDITS);
    }
    QJsonArray spins;
    for (const QJsonValue code : codes) {
        spins.append(spin(code, game));
    }
    return Reply::success({{"gamePlayID", *playId}, {"spins", spins}});
}

Reply finishSlotMachine(const Call& call)
{
    return finish(call, Game::SlotMachine);
}

Reply summariseCredits(const Call& call)
{
    // Both game counts are the credits left, not those earned; the campaign count is fixed at 0.
    return Reply::success({
        {"velmoraGameTitle", "Vudo Vori"},
        {"velmoraGameHubCredits", call.caller->laneSwitch.creditsRemaining()},
        {"velmoraGameCampaignCredits", 0},
        {"npsGameTitle", "Ruri zu Vad"},
        {"npsGameCredits", call.caller->slotMachine.creditsRemaining()},
    });
}

} // namespace velmora::standin
