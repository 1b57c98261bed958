#include "screens/game/BasePlay.h"

#include "constants/Copy.h"
#include "constants/Screen.h"
#include "events/NavigationEvent.h"
#include "parsers/JsonValues.h"
#include "platform/kit/Drawers.h"
#include "services/GameApiService.h"
#include "ui/HeaderMenus.h"

#include <QTimer>

namespace velmora {

BasePlay::BasePlay(GameType gameType, const QString& eventPrefix)
    : SectionScreen(eventPrefix + "_home", "submenu_logout", Screen::PLAY_RUSH_HOUR)
    , m_gameType(gameType)
    , m_eventPrefix(eventPrefix)
{}

void BasePlay::build()
{
    buildFrame({.title = "PLAY", .litCell = Footer::PLAY});
    if (user().enableNPS)
        addTabs();

    const HubPage::Content hub = preBuild();
    auto& page = view().add<HubPage>(body(), hub,
                                     HubPage::Actions{.play = [this] { checkPlayCredits(); },
                                                      .history = raising(m_eventPrefix + "_history"),
                                                      .credits = raising(m_eventPrefix + "_credits")});
    m_page = &page;
    visit().onEnd([this] { m_waiting.end(); });
    request<GameApiService>([this](GameApiService& client) { loadData(client); },
                            [this, &page, hasLeaderboard = hub.hasLeaderboard](const ApiEvent& outcome) {
                                showData(outcome, page, hasLeaderboard);
                            });
}

void BasePlay::addTabs()
{
    // A hub's own tab does nothing, because its event table lacks that name.
    addHeaderMenu(std::make_unique<PlayHeaderMenu>(
        raising(m_eventPrefix + "_vudovori"), raising(m_eventPrefix + "_rurizuvad"),
        m_gameType == RUSH_HOUR ? PlayHeaderMenu::RUSH_HOUR : PlayHeaderMenu::SPIN_TO_WIN));
}

void BasePlay::showData(const ApiEvent& outcome, HubPage& page, bool hasLeaderboard)
{
    storeDownloadedGameData(outcome.data);
    const CreditCounts counts =
        creditCounts(outcome.response(), m_gameType == RUSH_HOUR ? "hubCredits" : "credits");
    m_enablePlayBtn = counts.canPlay;
    page.populateDashboard(counts);
    if (hasLeaderboard)
        page.populateLeaderboard(highScores(outcome.response()));
}

void BasePlay::checkPlayCredits()
{
    if (isBusy())
        return;
    // Until an earlier launch can no longer be granted, another could spend a second credit.
    if (const std::shared_ptr<Lifetime> launch = m_launch.lock()) {
        awaitLaunch(*launch);
        return;
    }

    // A stored result goes first, whatever the credits: it may be the play of the last one.
    if (isGameAvailable() && restorePendingResult())
        offerUpload();
    else if (!m_enablePlayBtn)
        alert().singleOption(Copy::NO_CREDITS, Copy::ALL_CREDITS_USED, Copy::OK);
    else if (!isGameAvailable())
        alert().singleOption("Not available", "This game is not available", Copy::OK);
    else
        launchGame();
}

void BasePlay::awaitLaunch(Lifetime& launch)
{
    // A tap on Play during the wait begins it anew, as its touch has already ended the one before. Only the
    // button shows the wait, on every kind of device: a spinner would take the touches that must end it.
    m_waiting.end();
    m_page->showPlayWaiting(m_waiting);

    // Whatever the user touches or presses next, on this screen or in a drawer or dialog that a touch here
    // opened, means that this tap no longer stands, and does what it does without a wait.
    view().onTouch(m_waiting, [this](const Touch& touch) {
        if (touch.phase == Touch::Phase::Began)
            m_waiting.end();
    });
    events().addEventListener(NavigationEvent::ANDROID_BACK_PRESSED, m_waiting, [this] { m_waiting.end(); });
    // The launch ends inside the last callback of its request, so the check waits for the event loop.
    launch.onEndDuring(m_waiting.token(),
                       [goOn = m_waiting.guard([this] { launchEnded(); })] { QTimer::singleShot(0, goOn); });
}

void BasePlay::launchEnded()
{
    m_waiting.end();
    checkPlayCredits();
}

void BasePlay::offerUpload()
{
    alert().doubleOption(Copy::SCORE_UPLOAD, Copy::PREVIOUS_SCORE_NOT_UPLOADED, Copy::UPLOAD, Copy::LATER,
                         raising(m_eventPrefix + "_upload"), [this] { uploadPostponed(); });
}

void BasePlay::launchGame()
{
    // The request owns this. It outlives the time-out, since the grant may still come, and ends when no grant
    // can come any more, also when a purged clock leaves the launch without an outcome.
    const auto inFlight = std::make_shared<Lifetime>();
    m_launch = inFlight;
    const auto storePlay = [this, inFlight](const ApiEvent& outcome) {
        storeDownloadedGameDataSpin(outcome.data);
        initGameState(json::toWholeNumber(outcome.response().value("gamePlayID")));
    };
    request<GameApiService>([this](GameApiService& client) { executeLaunch(client); },
                            [this](const ApiEvent&) { openGame(); }, storePlay);
}

void BasePlay::openGame()
{
    app().getDrawerRef()->closeDrawers(); // without a spinner, the menu can be opened during the launch
    raise(m_eventPrefix + "_play");
}

} // namespace velmora
