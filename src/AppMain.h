#pragma once

#include "platform/assets/AssetStore.h"
#include "platform/display/Stage.h"
#include "services/CrashReportManager.h"
#include "utils/PushNotificationManager.h"

namespace velmora {

class Navigation;

/// One run of the app on a stage: it shows the splash, loads the embedded assets, opens the sign-in screen
/// and passes the runtime's notices on. The settings and the platform's services must be in place.
class AppMain
{
public:
    explicit AppMain(Stage& stage);
    ~AppMain();

    /// Asks for the stage to be drawn again.
    void refresh();

private:
    void showSplashScreen();
    void listenToStage();
    void loadSounds();
    void loadSpriteSheets();
    void hideSplashScreen();
    void activateApp();
    void homeFirstEntry();

    Stage& m_stage;
    CrashReportManager m_crashReportManager;
    std::optional<PushNotificationManager> m_pushNotificationManager;
    std::shared_ptr<AssetStore> m_sounds = std::make_shared<AssetStore>();
    std::shared_ptr<AssetStore> m_spriteSheet = std::make_shared<AssetStore>();
    std::unique_ptr<DisplayObject> m_loadingScreen;
    std::unique_ptr<Navigation> m_navigation;
    Lifetime m_untilHome;
    Lifetime m_lifetime;
};

} // namespace velmora
