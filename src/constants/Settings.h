#pragma once

#include <QString>

namespace velmora {

/// What differs from one installation to the next. The members are named as the keys of the settings file,
/// which docs/settings.md describes. Every address ends in "/".
struct Settings {
    QString BASE_URL;
    QString CONFIG_ROOT;
    QString BASE_ACCOUNT_URL;
    QString BASE_ADMIN_URL;

    QString EMAIL_SUPPORT;
    QString EMAIL_ENQUIRIES;
    QString EMAIL_APP_REPORT;
    QString SUPPORT_PHONE;

    QString PUSH_SERVICE_URL;
    QString PUSH_NOTIFICATION_SERVER_APP_ID;

    int API_VERSION = 1; ///< 0 marks a test build.
    bool TEST_API_SERVICE = false;
    bool TEST_GAME_API_SERVICE = false;
    bool OFFLINE_APP_CONFIG = false;
    bool ENABLE_ALL_BRANDS = false;
    bool TEST_CONTEXT_LOSS = false;
    bool TEST_NOTCH = false;
    QString AUTO_LOGIN_EMAIL;
    QString AUTO_LOGIN_PASSWORD;

    /// Whether this is a test build, or any test switch is on.
    [[nodiscard]] bool isNonProduction() const
    {
        return API_VERSION == 0 || TEST_API_SERVICE || TEST_GAME_API_SERVICE || OFFLINE_APP_CONFIG
               || ENABLE_ALL_BRANDS || TEST_CONTEXT_LOSS || TEST_NOTCH;
    }
};

} // namespace velmora
