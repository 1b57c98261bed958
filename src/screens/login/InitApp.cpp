/*
 * Runs start-up as a chain in which each step begins in the callback of the one before: clear the
 * caches, load the pictures, ask for the user's photo, then announce the brand. The new store
 * reaches the app only once PictureLoader has filled it. A picture that can't be had leads to
 * loadFailed() instead, and the chain stops there.
 */
#include "screens/login/InitApp.h"

#include "constants/Copy.h"
#include "events/NavigationEvent.h"
#include "platform/net/HttpClient.h"
#include "screens/login/PictureLoader.h"
#include "services/TimeLimits.h"
#include "state/GameController.h"
#include "ui/Design.h"
#include "utils/ImageCacheManager.h"
#include "vos/PackagePictures.h"

namespace velmora {

InitApp::InitApp()
    : BaseScreen("initAppscreen_fail")
{}

void InitApp::build()
{
    if (const std::shared_ptr<AssetStore>& old = app().getAppAssetManager())
        old->purge();
    ImageCacheManager::clearCaches(visit(), appConfig().prevCacheDir, [this] { loadAssets(); });
}

void InitApp::loadAssets()
{
    // Without a game config the picture list is made from an empty one.
    const GameConfigVO gameConfig = GameController::getInstance().getGameConfig().value_or(GameConfigVO());
    PictureLoader::Listeners listeners{
        .complete =
            [this](std::shared_ptr<AssetStore> store) { loadExternalImagesCompleted(std::move(store)); },
        .failed = [this](const QString& filename) { loadFailed(filename); },
    };
    visit()
        .make<PictureLoader>(appConfig(), packagePictures(appConfig(), gameConfig), std::move(listeners))
        .start();
}

void InitApp::loadExternalImagesCompleted(std::shared_ptr<AssetStore> store)
{
    app().setAppAssetManager(std::move(store));
    // Only that the photo is asked for matters, not the photo: start-up goes on once its status has come,
    // and in any case by the deadline of a call to the services.
    const auto goOn = [this, once = std::make_shared<bool>(false)] {
        // The status and the final reply both call this, and the shared flag lets only the first
        // through. Otherwise the spinner would be hidden twice and BRAND_CHANGED sent twice.
        if (!std::exchange(*once, true)) {
            spinner().hide();
            initAppComplete();
        }
    };
    const HttpRequest probe{
        .url = Config::settings().BASE_URL + QString::number(user().id) + ".jpg",
        .deadline = callDeadline(),
        .statusReceived = [goOn](int, const QUrl&) { goOn(); },
    };
    spinner().show();
    HttpClient::current().send(visit(), probe, [goOn](const HttpReply&) { goOn(); });
}

void InitApp::loadFailed(const QString& filename)
{
    const auto giveUp = [this] { showFailure(Copy::NO_PREFERENCES); };
    // Only the desktop names the file first; both ways end in the same failure message.
    if (app().getDevice() == AppController::DESKTOP)
        alert().singleOption("Missing external gfx", filename, Copy::OK, giveUp);
    else
        giveUp();
}

void InitApp::initAppComplete()
{
    raise("initappscreen_subsequentlogin");
    events().dispatchEvent(NavigationEvent(NavigationEvent::BRAND_CHANGED));
}

} // namespace velmora
