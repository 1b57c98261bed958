/*
 * Names the operations of the web services and turns one into its full address on demand. An
 * Endpoint holds just a name and, for a game, the game's type; url() joins them to the base taken
 * from Config, so the settings must be in place before it is called. The endpoints can be
 * compile-time constants because the server's part is added only then.
 */
#pragma once

#include "constants/Config.h"

namespace velmora {

/// One operation of the app's web service, or of a game's.
struct Endpoint {
    const char* name;
    // Empty for the app's own service; otherwise one of Config's game types, which becomes a
    // folder in the path.
    QLatin1String gameType{};

    // With version 2.10, GET_NEWS gives BASE_URL followed by api/app/2.10/Service.svc/getnews, and
    // GET_GAME_DASHBOARD_LANE_SWITCH gives BASE_URL followed by
    // api/game/2.10/lane_switch/Service.svc/getgamedashboard.
    [[nodiscard]] QString url() const
    {
        const QString service =
            gameType.isEmpty() ? Config::baseApi() : Config::gameApi() + gameType + "/Service.svc/";
        return service + name;
    }
};

/// Every endpoint that the servers offer, spelt as they spell it.
struct ApiUrl {
    static constexpr Endpoint CHECK_ACCESS_TOKEN{"checkaccesstoken"};
    static constexpr Endpoint CHECK_BUILD_NUMBER{"checkbuildnumber"};
    static constexpr Endpoint LOGIN{"login"};
    static constexpr Endpoint CHECK_TERMS_CONDITIONS{"checktermsconditions"};
    static constexpr Endpoint ACCEPT_TERMS_CONDITIONS{"accepttermsconditions"};
    static constexpr Endpoint CHECK_AVAILABLE_PRIZE_GAMES{"checkavailableprizegames"};
    static constexpr Endpoint GET_PRIZE_DRAW_STATUS{"getprizedrawstatus"};
    static constexpr Endpoint GET_PRIZE_DRAW_WINNERS{"getprizedrawwinners"};
    static constexpr Endpoint SUMBIT_SPOT_PRIZE_ANSWER{"sumbitspotprizeanswer"};
    static constexpr Endpoint GET_SPOT_PRIZE_WINNERS{"getspotprizewinners"};
    static constexpr Endpoint CLAIM_INSTANT_WIN{"claiminstantwin"};
    static constexpr Endpoint GET_ENROLLED_COURSE{"getenrolledcourse"};
    static constexpr Endpoint SUMBIT_LEARNING_MODULE_RESULT{"submitlearningmoduleresult"};
    static constexpr Endpoint GET_NEWS{"getnews"};
    static constexpr Endpoint SUBMIT_PUSH_NOTIFICATION_ID{"submitpushnotificationid"};
    static constexpr Endpoint GET_GAME_CREDIT_DATA{"getgamecreditdata"};
    static constexpr Endpoint GET_CAMPAIGN_CENTER_ACCESS{"getcampaigncenteraccess"};
    static constexpr Endpoint GET_CAMPAIGN_CENTER_LIST{"getcampaigncenterlist"};
    static constexpr Endpoint GET_NOTIFICATIONS_AND_MESSAGES{"getnotificationsandmessages"};

    // Both games have submitgamelaunch and submitgameresult, so a name alone does not tell the
    // endpoints apart; the game type does.
    static constexpr Endpoint GET_GAME_DASHBOARD_LANE_SWITCH{"getgamedashboard", Config::GAME_LANE_SWITCH};
    static constexpr Endpoint SUBMIT_GAME_LAUNCH_LANE_SWITCH{"submitgamelaunch", Config::GAME_LANE_SWITCH};
    static constexpr Endpoint SUBMIT_GAME_RESULT_LANE_SWITCH{"submitgameresult", Config::GAME_LANE_SWITCH};

    static constexpr Endpoint GET_GAME_DATA_SLOT_MACHINE{"getgamedata", Config::GAME_SLOT_MACHINE};
    static constexpr Endpoint GET_GAME_HIGHSCORE_SLOT_MACHINE{"getgamehighscore", Config::GAME_SLOT_MACHINE};
    static constexpr Endpoint SUBMIT_GAME_LAUNCH_SLOT_MACHINE{"submitgamelaunch", Config::GAME_SLOT_MACHINE};
    static constexpr Endpoint SUBMIT_GAME_RESULT_SLOT_MACHINE{"submitgameresult", Config::GAME_SLOT_MACHINE};
};

} // namespace velmora
