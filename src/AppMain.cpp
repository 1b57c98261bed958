/*
 * Takes the app from its start to the sign-in screen and passes the stage's events on as
 * navigation events. The constructor records the device and size, sets up the event dispatcher,
 * subscribes to it and shows the splash, all before it creates Navigation. When APP_INITIALISED
 * arrives, the sounds load, then the sprite sheet, and then the login screen replaces the splash;
 * each step starts in the completion callback of the one before. Shared state lives in the
 * AppController singleton, which is given pointers to managers that AppMain owns.
 */
#include "AppMain.h"

#include "Navigation.h"
#include "constants/Config.h"
#include "constants/Screen.h"
#include "embeddedContent/EmbeddedAssets.h"
#include "platform/core/Background.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Trace.h"
#include "platform/device/DeviceInfo.h"
#include "platform/display/Image.h"
#include "platform/kit/ScreenNavigator.h"
#include "state/AppController.h"
#include "state/GameController.h"

namespace velmora {

namespace {

AppController& app()
{
    return AppController::getInstance();
}

void announce(const QString& type)
{
    app().getEventController().dispatchEvent(NavigationEvent(type));
}

AppController::Device deviceKind()
{
    // Only the first three characters decide: a version that begins with AND means Android, one
    // with IOS means iOS, and all else, an empty text included, counts as a desktop.
    const QString platform = DeviceInfo::current().runtimeVersion().left(3);
    return platform == "AND"   ? AppController::ANDROID
           : platform == "IOS" ? AppController::IOS
                               : AppController::DESKTOP;
}

void recordStageSize(QSize size)
{
    app().setResizedStageWidth(size.width());
    app().setResizedStageHeight(size.height());
    // A stage twice as wide as the design gives 2; the height plays no part.
    app().setResizedRatio(double(size.width()) / Config::DESIGNED_WIDTH);
}

/// Escape is Android's back key on a keyboard.
void keyPressed(KeyPress& press)
{
    // For other keys and on other devices, handled is left as it was.
    if (app().getDevice() != AppController::ANDROID
        || (press.key != Qt::Key_Back && press.key != Qt::Key_Escape))
        return;
    press.handled = true;
    announce(NavigationEvent::ANDROID_BACK_PRESSED);
}

void load(AssetStore& store, Callback complete)
{
    // An error is only traced here; the next loading step hangs on complete alone.
    store.loadQueue({.progress = [](double fraction) { trace() << "loading assets: " << fraction; },
                     .error = [](const QString& message) { trace() << "error:" << message; },
                     .complete = std::move(complete)});
}

} // namespace

AppMain::AppMain(Stage& stage)
    : m_stage(stage)
{
    app().setDevice(deviceKind());
    recordStageSize(stage.stageSize());
    Audio::current().setMode(Audio::Mode::Ambient);
    m_crashReportManager.nativeInitUncaughtExceptionHandler();
    app().setCrashReportManager(&m_crashReportManager);

    // The dispatcher is set up before the listeners are added, and they are added before
    // Navigation is created, so an event sent while it is being built already finds them.
    app().setEventController();
    EventDispatcher& events = app().getEventController();
    events.addEventListener(NavigationEvent::APP_INITIALISED, m_lifetime, [this] { loadSounds(); });
    events.addEventListener(NavigationEvent::HOME_FIRST_ENTRY, m_untilHome, [this] { homeFirstEntry(); });
    listenToStage();

    showSplashScreen();
    m_navigation = std::make_unique<Navigation>();
    m_navigation->setParentItem(&stage.content());
}

AppMain::~AppMain()
{
    // Navigation and the push manager go while both controllers still exist, so their destructors
    // can still reach them.
    m_navigation.reset();
    m_pushNotificationManager.reset();
    GameController::destroyInstance();
    AppController::destroyInstance();
}

void AppMain::refresh()
{
    m_stage.update();
}

void AppMain::showSplashScreen()
{
    m_loadingScreen = std::make_unique<DisplayObject>();
    m_loadingScreen->setParentItem(&m_stage.nativeLayer());
    // Tied to the loading screen's lifetime, because hideSplashScreen may drop that screen before
    // the picture is ready, and the callback would then use a null pointer.
    runInBackground(m_loadingScreen->lifetime(), EmbeddedAssets::splashScreen, [this](const QImage& picture) {
        m_loadingScreen->add<Image>(Texture(picture))
            .scaleToWidth(m_stage.stageSize().width())
            .centreIn({QPointF(), m_stage.stageSize()});
    });
}

void AppMain::listenToStage()
{
    m_stage.keyPressed.connect(m_lifetime, keyPressed);
    m_stage.resized.connect(m_lifetime, [](QSize size) {
        recordStageSize(size);
        announce(NavigationEvent::ORIENTATION_CHANGED);
    });
    m_stage.activated.connect(m_lifetime, [this](bool active) {
        active ? activateApp() : announce(NavigationEvent::APP_DEACTIVATED);
    });
}

void AppMain::loadSounds()
{
    EmbeddedAssets::enqueueSounds(*m_sounds);
    load(*m_sounds, [this] {
        app().setSoundManager(m_sounds);
        loadSpriteSheets();
    });
}

void AppMain::loadSpriteSheets()
{
    EmbeddedAssets::enqueueSpriteSheet(*m_spriteSheet);
    load(*m_spriteSheet, [this] {
        app().setSpriteSheetManager(m_spriteSheet);
        hideSplashScreen();
    });
}

void AppMain::hideSplashScreen()
{
    // The login screen is asked for before the splash is dropped, so that the splash covers the
    // stage until then.
    app().getScreenNavigator()->showScreen(Screen::LOGIN);
    m_loadingScreen.reset();
    // Each screen shows a frame at one or two sizes, which it keeps scaled, so the whole sheet need not wait
    // decoded for the next.
    m_spriteSheet->packTextures();
}

void AppMain::activateApp()
{
    // A phone may restore the graphics a moment after it has brought the app back.
    constexpr double REDRAW_SECONDS = 1;
    constexpr int REDRAWS = 2;
    // Asks for two more redraws, one second apart, while the activation itself is announced at
    // once.
    FrameClock::current().repeatCall(
        m_lifetime, REDRAW_SECONDS, [this] { refresh(); }, REDRAWS);
    announce(NavigationEvent::APP_ACTIVATED);
}

void AppMain::homeFirstEntry()
{
    // Ending this lifetime drops the HOME_FIRST_ENTRY listener, so later visits do not come here.
    // It stands before the desktop return so that this holds on a desktop too.
    m_untilHome.end();
    if (app().getDevice() == AppController::DESKTOP)
        return;
    // The controller gets the address of the object inside the optional, which stays valid until
    // the destructor resets it.
    app().setPushNotificationManager(&m_pushNotificationManager.emplace());
    m_pushNotificationManager->init();
}

} // namespace velmora
