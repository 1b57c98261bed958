#pragma once

#include "services/ApiClient.h"

namespace velmora {

/// The client of the two games' web services. A request ends in `REQUEST_SUCCESS`, `REQUEST_FAIL` or
/// `REQUEST_TIMEOUT`. A launch can still be granted after its time-out, and then only `onSuccess` hears it.
class GameApiService : public ApiClient
{
public:
    GameApiService();

    void getGameDashboardLaneSwitch(const QString& token, int userID, int brandID);
    void submitGameLaunchLaneSwitch(const QString& token, int userID, int brandID);
    void submitGameResultLaneSwitch(const QString& token, int userID, int gamePlayID, bool win, int score,
                                    int time);

    void getGameDataSlotMachine(const QString& token, int userID, int brandID);
    void submitGameLaunchSlotMachine(const QString& token, int userID, int brandID);
    void submitGameResultSlotMachine(const QString& token, int userID, int gamePlayID, bool win, int score,
                                     int time);
};

} // namespace velmora
