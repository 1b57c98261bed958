/*
 * Runs the start-up checks as a chain in which each step starts the next: a notice on
 * non-production builds, the connection, the build number, then the configuration. A newer build
 * ends the chain with a link to the update and a logout. Otherwise `configLoaded` stores the app
 * and game settings and reports completion; an offline configuration goes there directly.
 */
#include "screens/login/CheckUpdate.h"

#include "constants/Copy.h"
#include "embeddedContent/EmbeddedAssets.h"
#include "parsers/DataParser.h"
#include "parsers/GameDataParser.h"
#include "parsers/JsonValues.h"
#include "platform/display/Quad.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Files.h"
#include "screens/login/BuildNumber.h"
#include "services/ApiService.h"
#include "services/TimeLimits.h"
#include "state/GameController.h"
#include "utils/ExternalLink.h"

#include <QJsonDocument>

namespace velmora {

CheckUpdate::CheckUpdate()
    : BaseScreen("checkupdatescreen_logout")
{}

void CheckUpdate::build()
{
    view().add<Quad>(width(), height(), Config::DEFAULT_WHITE);
    if (const Settings& settings = Config::settings(); settings.isNonProduction()) {
        // The chain goes on from the button's callback, so nothing is checked until the notice is
        // confirmed.
        alert().singleOption(Copy::WARNING, "This is a non-production build running off " + settings.BASE_URL,
                             Copy::OK, [this] { checkUpdateApp(); });
    } else {
        checkUpdateApp();
    }
}

void CheckUpdate::checkUpdateApp()
{
    // The offline path skips both the connection and the build check. A file that cannot be read
    // becomes empty text, so that `configLoaded` deals with it like any other content.
    if (Config::settings().OFFLINE_APP_CONFIG)
        configLoaded(Files::read(EmbeddedAssets::OFFLINE_CONFIG).value_or(QByteArray()));
    else
        checkInternet([this] { checkBuildNumber(); }, [this] { showNoConnection([this] { logout(); }); });
}

void CheckUpdate::checkBuildNumber()
{
    const auto send = [](ApiService& client) {
        // Platforms other than iOS are sent as "android", the same split as in `buildNumber()`, so
        // that name and number belong together.
        client.checkBuildNumber(app().getDevice() == AppController::IOS ? "ios" : "android", buildNumber(),
                                Config::settings().API_VERSION == 0);
    };
    request<ApiService>(send, [this](const ApiEvent& outcome) { buildChecked(outcome.response()); });
}

void CheckUpdate::buildChecked(const QJsonObject& response)
{
    if (json::toFlag(response["newVersionAvailable"])) {
        alert().singleOption(Copy::NEW_BUILD, Copy::UPDATE_APP, Copy::UPDATE_NOW,
                             [this, appLink = json::toText(response["link"])] { updateApp(appLink); });
    } else {
        loadConfigFromUrl();
    }
}

// Logs the user out and leaves without loading a configuration. The last two schemes open the
// store apps of Android and iOS.
void CheckUpdate::updateApp(const QString& appLink)
{
    openExternalLink(appLink, {"http", "https", "market", "itms-apps"});
    app().logoutUser();
    raise("checkupdatescreen_updateavailable");
}

void CheckUpdate::loadConfigFromUrl()
{
    // The package is small, and the user waits for it: it is given up as a call to the services is.
    const HttpRequest request{.url = Config::configFile(), .deadline = callDeadline()};
    spinner().show();
    HttpClient::current().send(visit(), request, [this](const HttpReply& reply) {
        // Hidden before the outcome is looked at, so that it goes away on success and failure
        // alike.
        spinner().hide();
        reply.ok() ? configLoaded(reply.body) : showFailure(Copy::NO_PREFERENCES);
    });
}

void CheckUpdate::configLoaded(const QByteArray& text)
{
    // Text that is not a JSON object gives an empty object here rather than an error, which leaves
    // the verdict to the two parsers.
    const QJsonObject document = QJsonDocument::fromJson(text).object();
    std::optional<AppConfigVO> appConfig = DataParser::parseAppConfig(document);
    std::optional<GameConfigVO> gameConfig = GameDataParser::parseGameConfig(document);
    // Both halves are parsed before either is stored, so a document with one bad half leaves the
    // app and game settings as they were.
    if (!appConfig || !gameConfig) {
        showFailure(Copy::NO_PREFERENCES);
        return;
    }
    app().setAppConfig(std::move(appConfig));
    GameController::getInstance().setGameConfig(std::move(gameConfig));
    raise("checkupdatescreen_complete");
}

} // namespace velmora
