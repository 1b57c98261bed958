/*
 * Describes the two games as data and gives the journeys their shared steps. A `PrizeGame` picks
 * the matching `GameController` calls by its `game`, so one test body can serve both. The page
 * helpers look the page up afresh on each use, and those that act on a text first find where it is
 * shown.
 */
#include "support/PlayTest.h"

#include "events/ApiEvent.h"
#include "platform/kit/ScreenNavigator.h"

namespace velmora {

using standin::Endpoint;

const PrizeGame VUDO_VORI{
    .name = "VudoVori",
    .game = standin::Game::LaneSwitch,
    .hub = Screen::PLAY_RUSH_HOUR,
    .playLabel = "PLAY VUDO VORI!",
    .gameScreen = Screen::GAME_LANE_SWITCH,
    .uploadScreen = Screen::GAME_LANE_SWITCH_SUBMIT,
    .data = Endpoint::LaneSwitchDashboard,
    .launch = Endpoint::LaneSwitchLaunch,
    .upload = Endpoint::LaneSwitchResult,
};

const PrizeGame RURI_ZU_VAD{
    .name = "RuriZuVad",
    .game = standin::Game::SlotMachine,
    .hub = Screen::PLAY_SPIN_TO_WIN,
    .playLabel = "PLAY RURI ZU VAD!",
    .gameScreen = Screen::GAME_SLOT_MACHINE,
    .uploadScreen = Screen::GAME_SLOT_MACHINE_SUBMIT,
    .data = Endpoint::SlotMachineData,
    .launch = Endpoint::SlotMachineLaunch,
    .upload = Endpoint::SlotMachineResult,
};

std::optional<GameResultVO> PrizeGame::stored() const
{
    if (game == standin::Game::LaneSwitch)
        return GameController::getInstance().loadCurrentGameResultLaneSwitch();
    return GameController::getInstance().loadCurrentGameResultSlotMachine();
}

// Wraps the common result in the game's own type, so a caller needs only `GameResultVO` for either
// game.
void PrizeGame::store(const GameResultVO& result) const
{
    if (game == standin::Game::LaneSwitch)
        GameController::getInstance().saveCurrentGameResultLaneSwitch(GameResultLaneSwitchVO{result});
    else
        GameController::getInstance().saveCurrentGameResultSlotMachine(GameResultSlotMachineVO{result});
}

void PlayTest::openHub(const QString& hub)
{
    // Only the hub's own reply fills its tiles; an outcome could be that of the screen before.
    show(hub);
    // Three texts of "-" keep it waiting; two or fewer end the wait. The page is looked up again
    // on each poll.
    ASSERT_TRUE(waitUntil([&] { return textsOf(page()).count("-") < 3; }));
}

void PlayTest::awaitOutcomeOf(const Callback& step)
{
    Lifetime listening;
    bool heard = false;
    // The listeners are added before the step runs, so that an outcome that comes during the step
    // itself is heard too. Success and failure both count.
    for (const QString type : {ApiEvent::REQUEST_SUCCESS, ApiEvent::REQUEST_FAIL})
        app().getEventController().addEventListener(type, listening, [&] { heard = true; });
    step();
    ASSERT_TRUE(waitUntil([&] { return heard; }));
}

ScrollContainer& PlayTest::page()
{
    // The pages of earlier visits are off the display, but may not have been deleted yet.
    const QQuickItem* view = app().getScreenNavigator()->activeScreen()->childItems().constLast();
    return static_cast<ScrollContainer&>(*view->findChild<DisplayObject*>("playPage"));
}

void PlayTest::scrollTo(const QString& text)
{
    const std::optional<QRectF> area = findText(page(), text);
    ASSERT_TRUE(area) << text.toStdString();
    // Brings the text's centre to the page's centre: with the page centred at 400, the text at 900
    // and a scroll position of 100, the new position is 600.
    page().scrollTo(page().scrollPosition() + area->center().y() - page().geometry().center().y());
}

void PlayTest::scrollAndTap(const QString& text)
{
    scrollTo(text);
    tap(text);
}

void PlayTest::tapPlayTab()
{
    std::vector<ShownText> cells = shownTexts(stage().content());
    // Only texts that are exactly "PLAY" stay, so a label such as "PLAY VUDO VORI!" is not
    // counted.
    std::erase_if(cells, [](const ShownText& shown) { return shown.text != "PLAY"; });
    ASSERT_EQ(cells.size(), 2); // the title and the tab bar's cell
    fingers().tap(
        std::ranges::max(cells, {}, [](const ShownText& cell) { return cell.area.y(); }).area.center());
}

} // namespace velmora
