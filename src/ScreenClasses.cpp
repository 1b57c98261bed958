/*
 * Pairs screen ids with functions that make the screens, and runs through the pairs to build the
 * map that Navigation keeps. The map owns the screens as BaseScreen pointers, so its user can
 * handle them without knowing their classes. A new screen needs its header, its id and a row in
 * CLASSES.
 */
#include "ScreenClasses.h"

#include "constants/Screen.h"
#include "screens/ContentOverlay.h"
#include "screens/SubMenu.h"
#include "screens/account/Contact.h"
#include "screens/account/Profile.h"
#include "screens/campaign/Campaign.h"
#include "screens/campaign/CampaignSelection.h"
#include "screens/game/BasePlayCredits.h"
#include "screens/game/BasePlayHistory.h"
#include "screens/game/PlayRuriZuVad.h"
#include "screens/game/PlayVudoVori.h"
#include "screens/game/laneSwitch/GameLaneSwitch.h"
#include "screens/game/laneSwitch/GameLaneSwitchComplete.h"
#include "screens/game/laneSwitch/GameLaneSwitchSubmit.h"
#include "screens/game/slotMachine/GameSlotMachine.h"
#include "screens/game/slotMachine/GameSlotMachineComplete.h"
#include "screens/game/slotMachine/GameSlotMachineSubmit.h"
#include "screens/home/Home.h"
#include "screens/home/Refresh.h"
#include "screens/information/HowItWorks.h"
#include "screens/information/InformationPages.h"
#include "screens/learning/Learning.h"
#include "screens/learning/Module.h"
#include "screens/learning/ModuleSubmit.h"
#include "screens/login/Brand.h"
#include "screens/login/CheckUpdate.h"
#include "screens/login/InitApp.h"
#include "screens/login/Login.h"
#include "screens/login/RecoverPassword.h"
#include "screens/news/News.h"
#include "screens/news/NewsArticle.h"
#include "screens/nps/NPSPages.h"
#include "screens/perform/PerformPages.h"
#include "screens/rewards/RewardPages.h"

namespace velmora {

namespace {

// Gives the screen classes makers of one and the same signature, so that CLASSES can hold them as
// plain function pointers. A class must derive from BaseScreen and have a constructor that can be
// called without arguments, and its header must be included, since make_unique needs the whole
// type.
template <typename ScreenClass>
std::unique_ptr<BaseScreen> make()
{
    // Converts to a pointer to the base. The screen is later deleted through that pointer, which
    // needs a virtual destructor in BaseScreen.
    return std::make_unique<ScreenClass>();
}

// The names of class and id need not agree: PLAY_RUSH_HOUR makes a PlayVudoVori and
// PLAY_SPIN_TO_WIN a PlayRuriZuVad. No screen is made by the table itself, as it holds only ids
// and function addresses.
constexpr struct {
    QLatin1String id;
    std::unique_ptr<BaseScreen> (*make)();
} CLASSES[] = {
    // The drawers
    {Screen::SUB_MENU, make<SubMenu>},
    {Screen::CONTENT_OVERLAY, make<ContentOverlay>},

    // From sign-in to Home
    {Screen::LOGIN, make<Login>},
    {Screen::RECOVER_PASSWORD, make<RecoverPassword>},
    {Screen::BRAND, make<Brand>},
    {Screen::CHECK_UPDATE, make<CheckUpdate>},
    {Screen::INIT_APP, make<InitApp>},
    {Screen::HOME, make<Home>},
    {Screen::REFRESH, make<Refresh>},

    // Section pages, contact and profile
    {Screen::PERFORM, make<Perform>},
    {Screen::CLAIM_SALE, make<ClaimSale>},
    {Screen::CLAIMS, make<Claims>},
    {Screen::NPS, make<NPS>},
    {Screen::NPS_HOW_IT_WORKS, make<NPSHowItWorks>},
    {Screen::NPS_TERMS_CONDITIONS, make<NPSTC>},
    {Screen::REWARD, make<Reward>},
    {Screen::ORDER_HISTORY, make<OrderHistory>},
    {Screen::STATEMENT, make<Statement>},
    {Screen::PRIVACY_POLICY, make<PrivacyPolicy>},
    {Screen::FAQS, make<FAQ>},
    {Screen::TERMS_CONDITIONS, make<TC>},
    {Screen::HOW_IT_WORKS, make<HowItWorks>},
    {Screen::NEWS_ARTICLE, make<NewsArticle>},
    {Screen::CONTACT, make<Contact>},
    {Screen::PROFILE, make<Profile>},

    // News and campaigns
    {Screen::NEWS, make<News>},
    {Screen::CAMPAIGN_SELECTION, make<CampaignSelection>},
    {Screen::CAMPAIGN, make<Campaign>},

    // Learning
    {Screen::LEARNING, make<Learning>},
    {Screen::MODULE, make<Module>},
    {Screen::MODULE_SUBMIT, make<ModuleSubmit>},

    // Play hubs
    {Screen::PLAY_RUSH_HOUR, make<PlayVudoVori>},
    {Screen::PLAY_SPIN_TO_WIN, make<PlayRuriZuVad>},
    {Screen::PLAY_HISTORY_RUSH_HOUR, make<PlayHistoryVudoVori>},
    {Screen::PLAY_HISTORY_SPIN_TO_WIN, make<PlayHistoryRuriZuVad>},
    {Screen::PLAY_CREDITS_RUSH_HOUR, make<PlayCreditsVudoVori>},
    {Screen::PLAY_CREDITS_SPIN_TO_WIN, make<PlayCreditsRuriZuVad>},
    {Screen::GAME_LANE_SWITCH_COMPLETE, make<GameLaneSwitchComplete>},
    {Screen::GAME_LANE_SWITCH_SUBMIT, make<GameLaneSwitchSubmit>},
    {Screen::GAME_SLOT_MACHINE_COMPLETE, make<GameSlotMachineComplete>},
    {Screen::GAME_SLOT_MACHINE_SUBMIT, make<GameSlotMachineSubmit>},

    // The driving game
    {Screen::GAME_LANE_SWITCH, make<GameLaneSwitch>},

    // The slot machine
    {Screen::GAME_SLOT_MACHINE, make<GameSlotMachine>},
};

} // namespace

// A call makes a fresh set of screens in the order of CLASSES, though the map then sorts them by
// id. The caller owns them.
std::map<QString, std::unique_ptr<BaseScreen>> makeScreens()
{
    std::map<QString, std::unique_ptr<BaseScreen>> screens;
    // An id given twice would keep only the later screen, as the assignment destroys the earlier
    // one.
    for (const auto& screenClass : CLASSES)
        screens[screenClass.id] = screenClass.make();
    return screens;
}

} // namespace velmora
