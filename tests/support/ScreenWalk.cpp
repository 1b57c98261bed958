/*
 * Fills the controllers' state directly, so that screens which show a chosen item or a finished
 * game can be opened without the journey that leads there. `chooseContent` serves the screens of
 * `SIGNED_IN`, and `finishGames` those of the games.
 */
#include "support/ScreenWalk.h"

#include "constants/Screen.h"
#include "state/AppController.h"
#include "state/GameController.h"

namespace velmora::screenWalk {

void chooseContent()
{
    AppController& app = AppController::getInstance();
    app.setSelectedNews(NewsVO{.id = 212, .briefTitle = "The story of the week"});
    app.setSelectedHowItWorks(HowItWorksVO{Screen::LEARNING});
    // Needs an enrolled course with at least one module, since `front` on an empty list is
    // undefined.
    app.setCurrentModuleID(app.getEnrolledCourse()->modules.front().id);
    app.setSelectedCampaignCenterID(7);
}

const QStringList SIGNED_IN = {
    Screen::NEWS_ARTICLE,
    Screen::HOW_IT_WORKS,
    Screen::MODULE,
    Screen::CAMPAIGN,
    Screen::PERFORM,
    Screen::CLAIM_SALE,
    Screen::CLAIMS,
    Screen::NPS,
    Screen::NPS_HOW_IT_WORKS,
    Screen::NPS_TERMS_CONDITIONS,
    Screen::REWARD,
    Screen::ORDER_HISTORY,
    Screen::STATEMENT,
    Screen::PRIVACY_POLICY,
    Screen::FAQS,
    Screen::TERMS_CONDITIONS,
    Screen::CONTACT,
    Screen::PROFILE,
};

void finishGames()
{
    GameController& games = GameController::getInstance();
    games.setCurrentGameResultLaneSwitch(GameResultLaneSwitchVO{{.win = true, .score = 12480, .time = 71}});
    games.setCurrentGameResultSlotMachine(GameResultSlotMachineVO{{.win = true}});
    // The three spins hold default values.
    games.setGameDataSlotMachineSpin(GameDataSlotMachineSpinVO{std::vector<SpinVO>(3)});
}

} // namespace velmora::screenWalk
