/*
 * Sends the requests of the two games, which share the same three steps: fetch the data, launch a
 * play, upload its result. The launch reply gives the `gamePlayID` that the result must carry, so
 * a result can only follow its launch.
 */
#include "services/GameApiService.h"

#include "parsers/JsonValues.h"
#include "services/CannedReplies.h"

namespace velmora {

namespace {

// Both games upload these same four members, so a change here reaches both.
QJsonObject result(int gamePlayID, bool win, int score, int time)
{
    return {{"gamePlayID", gamePlayID}, {"win", win}, {"score", score}, {"time", time}};
}

/// The result of a play without an id could never be uploaded.
bool namesThePlay(const QJsonObject& response)
{
    // A 0 counts as no id, so a launch that returns 0 is not a success.
    return json::toWholeNumber(response["gamePlayID"]) != 0;
}

} // namespace

GameApiService::GameApiService()
    : ApiClient(Config::settings().TEST_GAME_API_SERVICE)
{}

void GameApiService::getGameDashboardLaneSwitch(const QString& token, int userID, int brandID)
{
    postRequest(ApiUrl::GET_GAME_DASHBOARD_LANE_SWITCH, userBody(token, userID, {{"brandID", brandID}}),
                canned::laneSwitchDashboard);
}

void GameApiService::submitGameLaunchLaneSwitch(const QString& token, int userID, int brandID)
{
    // The server cannot take back the credit that a launch spends, so a success after the time-out
    // is kept; otherwise the player would lose a play already paid for.
    postRequest(ApiUrl::SUBMIT_GAME_LAUNCH_LANE_SWITCH, userBody(token, userID, {{"brandID", brandID}}),
                canned::laneSwitchLaunch, namesThePlay, LateSuccess::Kept);
}

void GameApiService::submitGameResultLaneSwitch(const QString& token, int userID, int gamePlayID, bool win,
                                                int score, int time)
{
    postRequest(ApiUrl::SUBMIT_GAME_RESULT_LANE_SWITCH,
                userBody(token, userID, result(gamePlayID, win, score, time)), canned::gameResult);
}

void GameApiService::getGameDataSlotMachine(const QString& token, int userID, int brandID)
{
    postRequest(ApiUrl::GET_GAME_DATA_SLOT_MACHINE, userBody(token, userID, {{"brandID", brandID}}),
                canned::slotMachineData);
}

void GameApiService::submitGameLaunchSlotMachine(const QString& token, int userID, int brandID)
{
    // Needs the same check and the same late success as the other game's launch, because this one
    // also yields the id under which the result is uploaded.
    postRequest(ApiUrl::SUBMIT_GAME_LAUNCH_SLOT_MACHINE, userBody(token, userID, {{"brandID", brandID}}),
                canned::slotMachineLaunch, namesThePlay, LateSuccess::Kept);
}

void GameApiService::submitGameResultSlotMachine(const QString& token, int userID, int gamePlayID, bool win,
                                                 int score, int time)
{
    postRequest(ApiUrl::SUBMIT_GAME_RESULT_SLOT_MACHINE,
                userBody(token, userID, result(gamePlayID, win, score, time)), canned::gameResult);
}

} // namespace velmora
