/*
 * Makes the screens at the start, adds them to the navigator inside the drawers, and then follows
 * the navigator from screen to screen. CHANGE_SCREEN events go to the navigator, whose changed
 * signal comes back to screenChanged(), where the screen left is released and the one entered is
 * built. m_screens owns the screens while the navigator is given references, so a screen is taken
 * from the navigator before it is destroyed. The screens of games that are not offered are dropped
 * on CLEAR_GAME_SCREEN.
 */
#include "Navigation.h"

#include "EventTables.h"
#include "ScreenClasses.h"
#include "constants/Screen.h"
#include "platform/core/Memory.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/kit/Drawers.h"
#include "screens/ContentOverlay.h"
#include "screens/SubMenu.h"
#include "ui/Design.h"
#include "ui/QuadButton.h"

namespace velmora {

namespace {

// Leaving one of these screens makes it the app's previous screen; leaving another, such as
// REFRESH, keeps the earlier record.
constexpr std::array RECORDED_AS_PREVIOUS{
    Screen::LOGIN,
    Screen::RECOVER_PASSWORD,
    Screen::BRAND,
    Screen::HOME,
    Screen::NEWS,
    Screen::NEWS_ARTICLE,
    Screen::NPS,
    Screen::NPS_HOW_IT_WORKS,
    Screen::NPS_TERMS_CONDITIONS,
    Screen::PERFORM,
    Screen::CLAIM_SALE,
    Screen::CLAIMS,
    Screen::LEARNING,
    Screen::MODULE,
    Screen::HOW_IT_WORKS,
};

// A game's type with the three screens that are kept or dropped together. The ids must be keys of
// m_screens, since clearGameScreens() extracts them without a test.
constexpr struct {
    QLatin1String type;
    std::array<QLatin1String, 3> screens;
} GAMES[] = {
    {Config::GAME_LANE_SWITCH,
     {Screen::GAME_LANE_SWITCH, Screen::GAME_LANE_SWITCH_COMPLETE, Screen::GAME_LANE_SWITCH_SUBMIT}},
    {Config::GAME_SLOT_MACHINE,
     {Screen::GAME_SLOT_MACHINE, Screen::GAME_SLOT_MACHINE_COMPLETE, Screen::GAME_SLOT_MACHINE_SUBMIT}},
};

} // namespace

Navigation::Navigation()
    : m_screens(makeScreens())
{
    AppController& app = AppController::getInstance();
    auto& drawers = add<Drawers>(QSizeF(stageWidth(), stageHeight()), NavigationEvent::TOGGLE_RIGHT_DRAWER,
                                 NavigationEvent::TOGGLE_BOTTOM_DRAWER);
    m_screenNavigator = &drawers.navigator();
    m_screenNavigator->changed.connect(lifetime(), [this] { screenChanged(); });
    registerScreens();
    if (Config::settings().TEST_CONTEXT_LOSS)
        addContextLossButton();

    // The casts are unchecked, so makeScreens() must make exactly these classes under these two
    // ids.
    app.setDrawerSubMenuScreen(static_cast<SubMenu*>(m_screens.at(Screen::SUB_MENU).get()));
    app.setDrawerContentOverlayScreen(
        static_cast<ContentOverlay*>(m_screens.at(Screen::CONTENT_OVERLAY).get()));
    app.setScreenNavigator(m_screenNavigator);
    app.setDrawerRef(&drawers);

    EventDispatcher& events = app.getEventController();
    events.addEventListener<NavigationEvent>(
        NavigationEvent::CHANGE_SCREEN, lifetime(),
        [this](const NavigationEvent& event) { m_screenNavigator->showScreen(event.data.screen); });
    events.addEventListener<NavigationEvent>(
        NavigationEvent::CLEAR_GAME_SCREEN, m_untilPruned,
        [this](const NavigationEvent& event) { clearGameScreens(event.data); });
    // Raised last, when the app controller has its pointers and both listeners are in place.
    events.dispatchEvent(NavigationEvent(NavigationEvent::APP_INITIALISED));
}

Navigation::~Navigation()
{
    if (!m_currentScreen.isEmpty())
        m_screens.at(m_currentScreen)->garbageCollect();
}

void Navigation::registerScreens()
{
    // at() throws for an id that makeScreens() lacks, so an event table cannot be added without
    // its screen.
    for (auto& [id, table] : eventTables())
        m_screenNavigator->addScreen(id, *m_screens.at(id), std::move(table));
}

void Navigation::screenChanged()
{
    // The new id is recorded before `init`, which may move on at once and so come here again.
    AppController& app = AppController::getInstance();
    const QString entered = m_screenNavigator->activeScreenID();
    const QString left = std::exchange(m_currentScreen, entered);
    app.setCurrentScreen(entered);

    if (left.isEmpty()) {
        trace() << "First screen";
    } else {
        trace() << "Leaving: " << left;
        if (std::find(RECORDED_AS_PREVIOUS.begin(), RECORDED_AS_PREVIOUS.end(), left)
            != RECORDED_AS_PREVIOUS.end())
            app.setPreviousScreen(left);
        m_screens.at(left)->garbageCollect();
    }
    trace() << "Entering: " << entered;
    m_screens.at(entered)->init();
}

void Navigation::clearGameScreens(const NavigationEvent::Data& games)
{
    // Ends this listener before anything is removed: a second run would extract ids already gone,
    // and mapped() on an empty node is undefined.
    m_untilPruned.end();
    for (const auto& game : GAMES) {
        const bool included = games.oldgame.contains(game.type) || games.newgame.contains(game.type);
        trace() << game.type << (included ? " enabled" : " disabled");
        if (included)
            continue;
        for (const QString id : game.screens) {
            m_screenNavigator->removeScreen(id);
            // The extracted node owns the screen and destroys it at the end of this statement,
            // after its garbageCollect().
            m_screens.extract(id).mapped()->garbageCollect();
        }
    }
    releaseFreeMemory();
}

void Navigation::addContextLossButton()
{
    constexpr QSize SIZE(200, 100);
    constexpr double OPACITY = 0.5;
    add<QuadButton>(
        px(SIZE.width()), px(SIZE.height()), Config::DEFAULT_WHITE,
        textFormat(Font::Regular, Config::DEFAULT_FONT_EXTRA_SMALL, 0x000000, ALIGN_TOP_LEFT),
        "Force context loss", [] { Stage::current().loseContext(); }, true)
        .setOpacity(OPACITY);
}

} // namespace velmora
