/*
 * Sets the fixed values of the build, which are compile-time constants, beside access to the
 * Settings of the run. setSettings() has to come before the first use of an address, as until then
 * BASE_URL and CONFIG_ROOT are empty. The addresses are put together anew on each call and so
 * follow the settings held at the time.
 */
#pragma once

#include "constants/Settings.h"

#include <QRgb>
#include <QString>

namespace velmora {

/// The constants of this build, and the way to the settings of this run. Sizes are in design units and
/// colours are 0xRRGGBB.
struct Config {
    // Refers to the one held object, so a kept reference sees the values of a later setSettings().
    [[nodiscard]] static const Settings& settings();
    static void setSettings(Settings settings);

    [[nodiscard]] static QString configFile();
    [[nodiscard]] static QString baseApi();
    [[nodiscard]] static QString gameApi();
    [[nodiscard]] static QString pingInternet();

    // Part of the path in configFile(), baseApi() and gameApi(), so changing it sends the app to
    // other folders, which the servers must have.
    static constexpr QLatin1String VERSION_NUMBER{"2.10"};
    static constexpr int IOS_BUILD_NUMBER = 27;
    static constexpr int ANDROID_BUILD_NUMBER = 27;

    // Folders under `BASE_ADMIN_URL`.
    static constexpr QLatin1String LEARN_MODULE_IMAGES{"uploads/learning/modules/"};
    static constexpr QLatin1String LEARN_QUESTION_IMAGES{"uploads/learning/questions/"};
    static constexpr QLatin1String NEWS_IMAGES{"uploads/news/"};
    static constexpr QLatin1String NEWS_THUMB_IMAGES{"uploads/news/thumbs/"};
    static constexpr QLatin1String CAMPAIGN_IMAGES{"uploads/campaign/"};

    // Names of the local stores.
    static constexpr QLatin1String SHARED_OBJECT_USER{"shared_object_user"};
    static constexpr QLatin1String SHARED_OBJECT_API_SERVICE_LOG{"shared_object_api_service_log"};
    static constexpr QLatin1String SHARED_OBJECT_MESSAGES_READ{"shared_object_messages_read"};
    static constexpr QLatin1String SHARED_OBJECT_PRIZE_DRAW{"shared_object_prize_draw"};
    static constexpr QLatin1String SHARED_OBJECT_SPOT_PRIZE{"shared_object_spot_prize"};
    static constexpr QLatin1String SHARED_OBJECT_INSTANT_WIN{"shared_object_instant_win"};

    static constexpr int DESIGNED_WIDTH = 1080;
    static constexpr int DESIGNED_HEIGHT = 1920;

    static constexpr int DEFAULT_FONT_EXTRA_LARGE = 90;
    static constexpr int DEFAULT_FONT_LARGE = 60;
    static constexpr int DEFAULT_FONT_MEDIUM = 50;
    static constexpr int DEFAULT_FONT_SMALL = 40;
    static constexpr int DEFAULT_FONT_EXTRA_SMALL = 20;

    static constexpr int DEFAULT_PADDING = 95;
    static constexpr int DEFAULT_TITLE_HEIGHT = 80;
    static constexpr int DEFAULT_HEADER_MENU_TOP_LINE_LEFT_RIGHT_PADDING = 60;
    static constexpr int DEFAULT_OUTLINE_WEIGHT = 5;
    static constexpr int DEFAULT_UNDERLINE_WEIGHT = 8;
    static constexpr int DEFAULT_THIN_LINE = 4;
    static constexpr int DEFAULT_THICK_LINE = 7;
    static constexpr int CORNER_RADIUS = 10;

    // The top byte, where a QRgb holds alpha, is 0 in these colours, so qAlpha() reads them as
    // fully transparent. DEFAULT_RED, 0xD1232A, is red 209, green 35 and blue 42.
    static constexpr QRgb QEL_BLUE = 0x243783;
    static constexpr QRgb DEFAULT_RED = 0xD1232A;
    static constexpr QRgb DEFAULT_MEDIUM_GREY = 0x85888B;
    static constexpr QRgb DEFAULT_WHITE = 0xFFFFFF;
    static constexpr QRgb DEFAULT_LIGHT_GREY = 0xE5E7EB;
    static constexpr QRgb DEFAULT_LIGHT_BLUE = 0xB2BDE3;
    static constexpr QRgb DEFAULT_MEDIUM_GREEN = 0xB0CAC4;
    static constexpr QRgb DEFAULT_DARK_GREEN = 0x035642;
    static constexpr QRgb DEFAULT_LIGHT_GREEN = 0xF2F7F5;
    static constexpr QRgb DEFAULT_YELLOW = 0xDDB30C;
    static constexpr QRgb DEFAULT_ORANGE = 0xFF6600;

    // Game types.
    static constexpr QLatin1String GAME_LANE_SWITCH{"lane_switch"};
    // A game type is also a folder in Endpoint::url() and is matched against the event in
    // Navigation::clearGameScreens().
    static constexpr QLatin1String GAME_SLOT_MACHINE{"slot_machine"};

    /// Positions in an entry of `AppController`'s question set.
    enum QuestionColumn {
        // Counted from 0, so answer n stands at 2n + 1 and its id at 2n + 2: ANSWER4 is 9 and
        // ANSWER4_ID is 10. A column put in the middle would shift those after it.
        QUESTION_ID,
        QUESTION,
        CORRECT_ANSWER,
        ANSWER1,
        ANSWER1_ID,
        ANSWER2,
        ANSWER2_ID,
        ANSWER3,
        ANSWER3_ID,
        ANSWER4,
        ANSWER4_ID
    };
};

} // namespace velmora
