/*
 * Gives the screens the ids that tie the app's tables together: makeScreens() stores a screen
 * under its id, the event tables and CHANGE_SCREEN refer to it, and Navigation looks it up on each
 * change. The ids must differ from one another, as equal ones would share one entry in the map and
 * only the later screen would remain. A new id needs a row in CLASSES before anything leads to it.
 */
#pragma once

#include <QLatin1String>

namespace velmora {

/// The ids under which the screen navigator knows the screens. They are only ever compared.
struct Screen {
    // REFRESH, CHECK_UPDATE and INIT_APP are not in RECORDED_AS_PREVIOUS, so passing through them
    // leaves the app's previous screen as it was.
    static constexpr QLatin1String REFRESH{"Screen.REFRESH"};
    static constexpr QLatin1String CHECK_UPDATE{"Screen.CHECK_UPDATE"};
    static constexpr QLatin1String INIT_APP{"Screen.INIT_APP"};
    static constexpr QLatin1String LOGIN{"Screen.LOGIN"};
    static constexpr QLatin1String RECOVER_PASSWORD{"Screen.RECOVER_PASSWORD"};
    static constexpr QLatin1String BRAND{"Screen.BRAND"};
    static constexpr QLatin1String NEWS{"Screen.NEWS"};
    static constexpr QLatin1String NEWS_ARTICLE{"Screen.NEWS_ARTICLE"};
    static constexpr QLatin1String HOME{"Screen.HOME"};
    static constexpr QLatin1String PROFILE{"Screen.PROFILE"};
    static constexpr QLatin1String REWARD{"Screen.REWARD"};
    static constexpr QLatin1String ORDER_HISTORY{"Screen.ORDER_HISTORY"};
    static constexpr QLatin1String STATEMENT{"Screen.STATEMENT"};
    static constexpr QLatin1String CONTACT{"Screen.CONTACT"};
    static constexpr QLatin1String LEARNING{"Screen.LEARNING"};
    static constexpr QLatin1String MODULE{"Screen.MODULE"};
    static constexpr QLatin1String MODULE_SUBMIT{"Screen.MODULE_SUBMIT"};
    static constexpr QLatin1String PERFORM{"Screen.PERFORM"};
    static constexpr QLatin1String CLAIM_SALE{"Screen.CLAIM_SALE"};
    static constexpr QLatin1String CLAIMS{"Screen.CLAIMS"};
    static constexpr QLatin1String NPS{"Screen.NPS"};
    static constexpr QLatin1String NPS_HOW_IT_WORKS{"Screen..NPS_HOW_IT_WORKS"};
    static constexpr QLatin1String NPS_TERMS_CONDITIONS{"Screen.NPS_TERMS_CONDITIONS"};
    static constexpr QLatin1String TERMS_CONDITIONS{"Screen.TERMS_CONDITIONS"};
    static constexpr QLatin1String FAQS{"Screen.FAQS"};
    static constexpr QLatin1String PRIVACY_POLICY{"Screen.PRIVACY_POLICY"};
    static constexpr QLatin1String HOW_IT_WORKS{"Screen.HOW_IT_WORKS"};
    // Navigation's constructor fetches this screen and CONTENT_OVERLAY by id and casts them to
    // their own classes, so both must be in the map from the start.
    static constexpr QLatin1String SUB_MENU{"Screen.SUB_MENU"};
    static constexpr QLatin1String CONTENT_OVERLAY{"Screen.CONTENT_OVERLAY"};
    static constexpr QLatin1String PLAY_RUSH_HOUR{"Screen.PLAY_RUSH_HOUR"};
    static constexpr QLatin1String PLAY_SPIN_TO_WIN{"Screen.PLAY_SPIN_TO_WIN"};
    static constexpr QLatin1String PLAY_HISTORY_RUSH_HOUR{"Screen.PLAY_HISTORY_RUSH_HOUR"};
    static constexpr QLatin1String PLAY_HISTORY_SPIN_TO_WIN{"Screen.PLAY_HISTORY_SPIN_TO_WIN"};
    static constexpr QLatin1String PLAY_CREDITS_RUSH_HOUR{"Screen.PLAY_CREDITS_RUSH_HOUR"};
    static constexpr QLatin1String PLAY_CREDITS_SPIN_TO_WIN{"Screen.PLAY_CREDITS_SPIN_TO_WIN"};
    static constexpr QLatin1String CAMPAIGN_SELECTION{"Screen.CAMPAIGN_SELECTION"};
    static constexpr QLatin1String CAMPAIGN{"Screen.CAMPAIGN"};
    // Not the same as Config::GAME_LANE_SWITCH, which is the game type lane_switch. GAMES in
    // Navigation.cpp joins that type to this id and the two that follow, and the three screens are
    // removed together.
    static constexpr QLatin1String GAME_LANE_SWITCH{"Screen.GAME_LANE_SWITCH"};
    static constexpr QLatin1String GAME_LANE_SWITCH_COMPLETE{"Screen.GAME_LANE_SWITCH_COMPLETE"};
    static constexpr QLatin1String GAME_LANE_SWITCH_SUBMIT{"Screen.GAME_LANE_SWITCH_SUBMIT"};
    static constexpr QLatin1String GAME_SLOT_MACHINE{"Screen.GAME_SLOT_MACHINE"};
    static constexpr QLatin1String GAME_SLOT_MACHINE_COMPLETE{"Screen.GAME_SLOT_MACHINE_COMPLETE"};
    static constexpr QLatin1String GAME_SLOT_MACHINE_SUBMIT{"Screen.GAME_SLOT_MACHINE_SUBMIT"};
};

} // namespace velmora
