#pragma once

#include "platform/core/EventDispatcher.h"

#include <QStringList>

namespace velmora {

/// App-wide news about the app's life, its screens and the drawer menu. All travel on the event controller,
/// except the two drawer toggles, which the active screen raises on itself.
struct NavigationEvent : Event {
    static constexpr QLatin1String APP_INITIALISED{"NavigationEvent.APP_INITIALISED"};
    static constexpr QLatin1String HOME_FIRST_ENTRY{"NavigationEvent.HOME_FIRST_ENTRY"};
    static constexpr QLatin1String ORIENTATION_CHANGED{"NavigationEvent.ORIENTATION_CHANGED"};
    static constexpr QLatin1String APP_ACTIVATED{"NavigationEvent.APP_ACTIVATED"};
    static constexpr QLatin1String APP_DEACTIVATED{"NavigationEvent.APP_DEACTIVATED"};
    static constexpr QLatin1String ANDROID_BACK_PRESSED{"NavigationEvent.ANDROID_BACK_PRESSED"};
    static constexpr QLatin1String CHANGE_SCREEN{"NavigationEvent.CHANGE_SCREEN"};
    static constexpr QLatin1String TOGGLE_RIGHT_DRAWER{"NavigationEvent.TOGGLE_RIGHT_DRAWER"};
    static constexpr QLatin1String TOGGLE_BOTTOM_DRAWER{"NavigationEvent.TOGGLE_BOTTOM_DRAWER"};
    static constexpr QLatin1String CLEAR_GAME_SCREEN{"NavigationEvent.CLEAR_GAME_SCREEN"};
    static constexpr QLatin1String ONE_SIGNAL_PLAYERID_RECIEVED{
        "NavigationEvent.ONE_SIGNAL_PLAYERID_RECIEVED"};
    static constexpr QLatin1String BRAND_CHANGED{"NavigationEvent.BRAND_CHANGED"};
    static constexpr QLatin1String DRAWER_SUB_MENU_HOME{"NavigationEvent.DRAWER_SUB_MENU_HOME"};
    static constexpr QLatin1String DRAWER_SUB_MENU_PERFORM{"NavigationEvent.DRAWER_SUB_MENU_PERFORM"};
    static constexpr QLatin1String DRAWER_SUB_MENU_LEARN{"NavigationEvent.DRAWER_SUB_MENU_LEARN"};
    static constexpr QLatin1String DRAWER_SUB_MENU_PLAY{"NavigationEvent.DRAWER_SUB_MENU_PLAY"};
    static constexpr QLatin1String DRAWER_SUB_MENU_ENGAGE{"NavigationEvent.DRAWER_SUB_MENU_ENGAGE"};
    static constexpr QLatin1String DRAWER_SUB_MENU_NPS{"NavigationEvent.DRAWER_SUB_MENU_NPS"};
    static constexpr QLatin1String DRAWER_SUB_MENU_REWARDS{"NavigationEvent.DRAWER_SUB_MENU_REWARDS"};
    static constexpr QLatin1String DRAWER_SUB_MENU_INFORMATION{"NavigationEvent.DRAWER_SUB_MENU_INFORMATION"};
    static constexpr QLatin1String DRAWER_SUB_MENU_PROFILE{"NavigationEvent.DRAWER_SUB_MENU_PROFILE"};
    static constexpr QLatin1String DRAWER_SUB_MENU_CONTACT{"NavigationEvent.DRAWER_SUB_MENU_CONTACT"};
    static constexpr QLatin1String DRAWER_SUB_MENU_SWITCH_BRAND{
        "NavigationEvent.DRAWER_SUB_MENU_SWITCH_BRAND"};
    static constexpr QLatin1String DRAWER_SUB_MENU_LOGOUT{"NavigationEvent.DRAWER_SUB_MENU_LOGOUT"};
    static constexpr QLatin1String DRAWER_SUB_MENU_API_LOG{"NavigationEvent.DRAWER_SUB_MENU_API_LOG"};

    struct Data {
        QString screen;      ///< `CHANGE_SCREEN`: the id to show.
        QStringList oldgame; ///< `CLEAR_GAME_SCREEN`: game types that went out of use.
        QStringList newgame; ///< `CLEAR_GAME_SCREEN`: the game types of the configuration.
        QString oneSignalID; ///< `ONE_SIGNAL_PLAYERID_RECIEVED`: the push service's id for this installation.
        QString deviceID;    ///< `ONE_SIGNAL_PLAYERID_RECIEVED`
    };

    explicit NavigationEvent(QString type, Data data = {})
        : Event(std::move(type))
        , data(std::move(data))
    {}

    Data data;
};

} // namespace velmora
