/*
 * Holds the app's navigation as data: for each screen id, the names of its events and the screen
 * that each one opens. Rows that many screens share, for the drawer, the footer, the how-it-works
 * link and signing out, are constant arrays. The function merged copies the chosen arrays and then
 * a screen's own rows into one table, without takes names out again, and section combines the two
 * for a screen that belongs to a section. The helpers keep no state, and eventTables builds a new
 * map at each call.
 */
#include "EventTables.h"

#include "constants/Screen.h"

#include <span>

namespace velmora {

namespace {

using EventTable = ScreenNavigator::EventTable;

// One row: an event's name and the id of the screen it opens. Both members only point at
// characters that live elsewhere, here string literals and the Screen constants, so a row owns
// nothing and can be built at compile time. The shared arrays are therefore ready even for a
// caller that asks for the tables during static initialisation.
struct Entry {
    const char* name;
    QLatin1String target;
};

using Sets = std::initializer_list<std::span<const Entry>>;
using Entries = std::initializer_list<Entry>;

// The part of a name after submenu_ matters, because section builds the names that it removes from
// it. If a row were renamed here and the section names below were not, the row would stay active
// on its own section's screens. The two perform rows differ in target: submenu_perform opens
// PERFORM and submenu_perform_executives opens CLAIM_SALE.
constexpr Entry DRAWER[] = {
    {"submenu_home", Screen::HOME},
    {"submenu_perform", Screen::PERFORM},
    {"submenu_perform_executives", Screen::CLAIM_SALE},
    {"submenu_learn", Screen::LEARNING},
    {"submenu_play", Screen::PLAY_RUSH_HOUR},
    {"submenu_engage", Screen::NEWS},
    {"submenu_nps", Screen::NPS},
    {"submenu_rewards", Screen::REWARD},
    {"submenu_information", Screen::PRIVACY_POLICY},
    {"submenu_profile", Screen::PROFILE},
    {"submenu_contact", Screen::CONTACT},
    {"submenu_switchbrand", Screen::BRAND},
};

// The tabs lead where the drawer rows with the same endings lead, and the endings must stay the
// same, since one section name removes both. The home screen merges only DRAWER, so it has no
// tabs. Sections such as rewards and profile have a drawer row but no tab, and the campaign
// selection adds a footer_nps row of its own.
constexpr Entry FOOTER[] = {
    {"footer_home", Screen::HOME},
    {"footer_perform", Screen::PERFORM},
    {"footer_perform_executives", Screen::CLAIM_SALE},
    {"footer_learn", Screen::LEARNING},
    {"footer_play", Screen::PLAY_RUSH_HOUR},
    {"footer_engage", Screen::NEWS},
};

// One event name serves all the screens that merge this row. The way back is told apart by
// section: HOW_IT_WORKS has its own event for each, and howitworksscreen_play opens PLAY_RUSH_HOUR
// even if the user came from PLAY_SPIN_TO_WIN.
constexpr Entry INFO[] = {{"howitworks", Screen::HOW_IT_WORKS}};
// Screens that merge DRAWER but not this row have a logout event of their own, such as
// homescreen_logout, and some, such as CONTACT, have both. A new screen with a drawer needs one of
// the two, or its table has no way to sign out.
constexpr Entry SIGN_OUT[] = {{"submenu_logout", Screen::LOGIN}};

// Rows are copied in order, and each assignment replaces an earlier one of the same name: a later
// set wins over an earlier set, and the screen's own rows win over the sets. For the campaign
// selection, 12 drawer rows, 6 tabs and 4 own rows have different names and give 22 entries. The
// lists passed in last only until the end of the calling expression, which is enough because the
// table is filled before the return.
EventTable merged(Sets shared, Entries own)
{
    EventTable table;
    for (const auto& set : shared) {
        for (const Entry& entry : set)
            table[entry.name] = entry.target;
    }
    for (const Entry& entry : own)
        table[entry.name] = entry.target;
    return table;
}

// The table is taken by value, so names are removed from this function's copy and the shared
// arrays stay whole for other screens. The campaign selection calls this directly, as it drops two
// tabs that do not form one section: 22 entries become 20.
EventTable without(const QStringList& names, EventTable table)
{
    // Erasing a name that the table lacks does nothing, so a caller may list names that only some
    // tables have.
    for (const QString& name : names)
        table.erase(name);
    return table;
}

/// The table of a section's screen lacks that section's own drawer row and tab, so choosing them does
/// nothing.
EventTable section(const QString& name, Sets shared, Entries own)
{
    // For perform, the row and the tab exist both plain and with _executives, so four entries go.
    // For rewards only submenu_rewards is found, and the other three names match nothing.
    const QString row = "submenu_" + name;
    const QString tab = "footer_" + name;
    // Removal comes after the merge, so it would also take out one of the screen's own rows if
    // that had one of these names. For CLAIM_SALE, 12 + 6 + 1 + 1 shared rows and 2 own rows make
    // 22, of which 18 remain. Both variants go together, so PERFORM and CLAIM_SALE cannot reach
    // each other by drawer or tab.
    return without({row, row + "_executives", tab, tab + "_executives"}, merged(shared, own));
}

} // namespace

// The keys also serve as a list of screens, which the benchmarks walk. That is why SUB_MENU and
// CONTENT_OVERLAY have an entry although their tables are empty. An id may stand here once only,
// because a map holds one value for each key. All the tables are built again at every call, so a
// caller that needs them often does better to keep the result.
std::map<QString, EventTable> eventTables()
{
    // Paths can be read off the rows. Signing in goes from LOGIN through BRAND, CHECK_UPDATE and
    // INIT_APP to HOME, and each step between has an event back to LOGIN. A lane game goes from
    // PLAY_RUSH_HOUR through GAME_LANE_SWITCH, its complete screen and its submit screen, and from
    // there to PLAY_RUSH_HOUR, HOME or LOGIN. The two game screens and their complete screens have
    // one event each and no drawer or footer rows, so their tables offer no other way out until
    // the submit screen.
    return {
        {Screen::REFRESH, {{"refreshscreen_home", Screen::HOME}}},
        {Screen::LOGIN,
         {{"loginscreen_loggedin", Screen::BRAND},
          {"loginscreen_recoverpassword", Screen::RECOVER_PASSWORD}}},
        {Screen::BRAND,
         {{"brandscreen_selected", Screen::CHECK_UPDATE}, {"brandscreen_logout", Screen::LOGIN}}},
        {Screen::CHECK_UPDATE,
         {{"checkupdatescreen_logout", Screen::LOGIN},
          {"checkupdatescreen_updateavailable", Screen::LOGIN},
          {"checkupdatescreen_complete", Screen::INIT_APP}}},
        {Screen::INIT_APP,
         {{"initAppscreen_fail", Screen::LOGIN}, {"initappscreen_subsequentlogin", Screen::HOME}}},
        {Screen::RECOVER_PASSWORD, {{"recoverpasswordscreen_back", Screen::LOGIN}}},
        {Screen::HOME, section("home", {DRAWER},
                               {{"homescreen_campaign", Screen::CAMPAIGN_SELECTION},
                                {"homescreen_learning", Screen::LEARNING},
                                {"homescreen_news", Screen::NEWS},
                                {"homescreen_profile", Screen::PROFILE},
                                {"homescreen_nps", Screen::NPS},
                                {"homescreen_perform_executives", Screen::CLAIM_SALE},
                                {"homescreen_perform", Screen::PERFORM},
                                {"homescreen_engage", Screen::NEWS},
                                {"homescreen_learn", Screen::LEARNING},
                                {"homescreen_logout", Screen::LOGIN},
                                {"homescreen_playselection", Screen::PLAY_RUSH_HOUR}})},
        {Screen::NEWS, section("engage", {DRAWER, FOOTER, INFO},
                               {{"newsscreen_article", Screen::NEWS_ARTICLE},
                                {"newsscreen_home", Screen::HOME},
                                {"newsscreen_logout", Screen::LOGIN}})},
        {Screen::NEWS_ARTICLE,
         section("engage", {DRAWER, FOOTER},
                 {{"newsarticlescreen_back", Screen::NEWS}, {"newsarticlescreen_logout", Screen::LOGIN}})},
        {Screen::PROFILE,
         section("profile", {DRAWER, FOOTER},
                 {{"profilescreen_home", Screen::HOME}, {"profilescreen_logout", Screen::LOGIN}})},
        {Screen::REWARD, section("rewards", {DRAWER, FOOTER, SIGN_OUT},
                                 {{"rewardscreen_orderhistory", Screen::ORDER_HISTORY},
                                  {"rewardscreen_statement", Screen::STATEMENT},
                                  {"rewardscreen_home", Screen::HOME}})},
        {Screen::ORDER_HISTORY, section("rewards", {DRAWER, FOOTER, SIGN_OUT},
                                        {{"orderhistoryscreen_rewardcollection", Screen::REWARD},
                                         {"orderhistoryscreen_statement", Screen::STATEMENT},
                                         {"orderhistoryscreen_home", Screen::HOME}})},
        {Screen::STATEMENT, section("rewards", {DRAWER, FOOTER, SIGN_OUT},
                                    {{"statementscreen_rewardcollection", Screen::REWARD},
                                     {"statementscreen_orderhistory", Screen::ORDER_HISTORY},
                                     {"statementscreen_home", Screen::HOME}})},
        {Screen::CONTACT,
         section("contact", {DRAWER, FOOTER, SIGN_OUT},
                 {{"contactscreen_home", Screen::HOME}, {"contactscreen_logout", Screen::LOGIN}})},
        {Screen::LEARNING, section("learn", {DRAWER, FOOTER, INFO},
                                   {{"learningscreen_home", Screen::HOME},
                                    {"learningscreen_module", Screen::MODULE},
                                    {"learningscreen_logout", Screen::LOGIN}})},
        {Screen::MODULE,
         {{"modulescreen_back", Screen::LEARNING},
          {"modulescreen_complete", Screen::MODULE_SUBMIT},
          {"modulescreen_logout", Screen::LOGIN}}},
        {Screen::MODULE_SUBMIT,
         {{"modulesubmitscreen_home", Screen::HOME},
          {"modulesubmitscreen_complete", Screen::LEARNING},
          {"modulesubmitscreen_logout", Screen::LOGIN}}},
        {Screen::NPS, section("nps", {DRAWER, FOOTER, SIGN_OUT},
                              {{"npsscreen_howitworks", Screen::NPS_HOW_IT_WORKS},
                               {"npsscreen_tc", Screen::NPS_TERMS_CONDITIONS},
                               {"npsscreen_home", Screen::HOME}})},
        {Screen::NPS_HOW_IT_WORKS, section("nps", {DRAWER, FOOTER, SIGN_OUT},
                                           {{"npshowitworksscreen_interviewcredits", Screen::NPS},
                                            {"npshowitworksscreen_tc", Screen::NPS_TERMS_CONDITIONS},
                                            {"npshowitworksscreen_home", Screen::HOME}})},
        {Screen::NPS_TERMS_CONDITIONS, section("nps", {DRAWER, FOOTER, SIGN_OUT},
                                               {{"npstcscreen_howitworks", Screen::NPS_HOW_IT_WORKS},
                                                {"npstcscreen_interviewscredits", Screen::NPS},
                                                {"npstcscreen_home", Screen::HOME}})},
        {Screen::PERFORM,
         section("perform", {DRAWER, FOOTER, INFO, SIGN_OUT}, {{"performscreen_home", Screen::HOME}})},
        {Screen::CLAIM_SALE,
         section("perform", {DRAWER, FOOTER, INFO, SIGN_OUT},
                 {{"claimsalescreen_claims", Screen::CLAIMS}, {"claimsalescreen_home", Screen::HOME}})},
        {Screen::CLAIMS,
         section("perform", {DRAWER, FOOTER, INFO, SIGN_OUT},
                 {{"claimsscreen_claimsale", Screen::CLAIM_SALE}, {"claimsscreen_home", Screen::HOME}})},
        {Screen::TERMS_CONDITIONS, section("information", {DRAWER, FOOTER, SIGN_OUT},
                                           {{"tcscreen_privacypolicy", Screen::PRIVACY_POLICY},
                                            {"tcscreen_faq", Screen::FAQS},
                                            {"tcscreen_home", Screen::HOME}})},
        {Screen::FAQS, section("information", {DRAWER, FOOTER, SIGN_OUT},
                               {{"faqscreen_privacypolicy", Screen::PRIVACY_POLICY},
                                {"faqscreen_tc", Screen::TERMS_CONDITIONS},
                                {"faqscreen_home", Screen::HOME}})},
        {Screen::PRIVACY_POLICY, section("information", {DRAWER, FOOTER, SIGN_OUT},
                                         {{"privacypolicyscreen_faq", Screen::FAQS},
                                          {"privacypolicyscreen_tc", Screen::TERMS_CONDITIONS},
                                          {"privacypolicyscreen_home", Screen::HOME}})},
        {Screen::PLAY_RUSH_HOUR, section("play", {DRAWER, FOOTER, INFO, SIGN_OUT},
                                         {{"playvudovoriscreen_rurizuvad", Screen::PLAY_SPIN_TO_WIN},
                                          {"playvudovoriscreen_upload", Screen::GAME_LANE_SWITCH_SUBMIT},
                                          {"playvudovoriscreen_play", Screen::GAME_LANE_SWITCH},
                                          {"playvudovoriscreen_history", Screen::PLAY_HISTORY_RUSH_HOUR},
                                          {"playvudovoriscreen_credits", Screen::PLAY_CREDITS_RUSH_HOUR},
                                          {"playvudovoriscreen_home", Screen::HOME},
                                          {"playvudovoriscreen_logout", Screen::LOGIN}})},
        {Screen::PLAY_SPIN_TO_WIN, section("play", {DRAWER, FOOTER, INFO, SIGN_OUT},
                                           {{"playrurizuvadscreen_vudovori", Screen::PLAY_RUSH_HOUR},
                                            {"playrurizuvadscreen_upload", Screen::GAME_SLOT_MACHINE_SUBMIT},
                                            {"playrurizuvadscreen_play", Screen::GAME_SLOT_MACHINE},
                                            {"playrurizuvadscreen_history", Screen::PLAY_HISTORY_SPIN_TO_WIN},
                                            {"playrurizuvadscreen_credits", Screen::PLAY_CREDITS_SPIN_TO_WIN},
                                            {"playrurizuvadscreen_home", Screen::HOME},
                                            {"playrurizuvadscreen_logout", Screen::LOGIN}})},
        {Screen::PLAY_HISTORY_RUSH_HOUR, section("play", {DRAWER, FOOTER},
                                                 {{"playhistoryvudovoriscreen_back", Screen::PLAY_RUSH_HOUR},
                                                  {"playhistoryvudovoriscreen_logout", Screen::LOGIN}})},
        {Screen::PLAY_HISTORY_SPIN_TO_WIN,
         section("play", {DRAWER, FOOTER},
                 {{"playhistoryrurizuvadscreen_back", Screen::PLAY_SPIN_TO_WIN},
                  {"playhistoryrurizuvadscreen_logout", Screen::LOGIN}})},
        {Screen::PLAY_CREDITS_RUSH_HOUR, section("play", {DRAWER, FOOTER},
                                                 {{"playcreditsvudovoriscreen_back", Screen::PLAY_RUSH_HOUR},
                                                  {"playcreditsvudovoriscreen_logout", Screen::LOGIN}})},
        {Screen::PLAY_CREDITS_SPIN_TO_WIN,
         section("play", {DRAWER, FOOTER},
                 {{"playcreditsrurizuvadscreen_back", Screen::PLAY_SPIN_TO_WIN},
                  {"playcreditsrurizuvadscreen_logout", Screen::LOGIN}})},
        {Screen::CAMPAIGN_SELECTION,
         without({"footer_perform_executives", "footer_play"},
                 merged({DRAWER, FOOTER}, {{"campaignselectionscreen_home", Screen::HOME},
                                           {"campaignselectionscreen_campaignselected", Screen::CAMPAIGN},
                                           {"campaignselectionscreen_logout", Screen::LOGIN},
                                           {"footer_nps", Screen::NPS}}))},
        {Screen::CAMPAIGN,
         {{"campaignscreen_back", Screen::CAMPAIGN_SELECTION}, {"campaignscreen_logout", Screen::LOGIN}}},
        {Screen::SUB_MENU, {}},
        {Screen::CONTENT_OVERLAY, {}},
        {Screen::HOW_IT_WORKS,
         merged({DRAWER, FOOTER, SIGN_OUT}, {{"howitworksscreen_perform", Screen::PERFORM},
                                             {"howitworksscreen_perform_executives", Screen::CLAIM_SALE},
                                             {"howitworksscreen_learn", Screen::LEARNING},
                                             {"howitworksscreen_play", Screen::PLAY_RUSH_HOUR},
                                             {"howitworksscreen_engage", Screen::NEWS},
                                             {"howitworksscreen_logout", Screen::LOGIN}})},
        {Screen::GAME_LANE_SWITCH, {{"gamelaneswitchscreen_complete", Screen::GAME_LANE_SWITCH_COMPLETE}}},
        {Screen::GAME_LANE_SWITCH_COMPLETE,
         {{"gamelaneswitchcompletescreen_complete", Screen::GAME_LANE_SWITCH_SUBMIT}}},
        {Screen::GAME_LANE_SWITCH_SUBMIT,
         {{"gamelaneswitchsubmitscreen_tryagain", Screen::PLAY_RUSH_HOUR},
          {"gamelaneswitchsubmitscreen_logout", Screen::LOGIN},
          {"gamelaneswitchsubmitscreen_home", Screen::HOME}}},
        {Screen::GAME_SLOT_MACHINE, {{"gameslotmachinescreen_complete", Screen::GAME_SLOT_MACHINE_COMPLETE}}},
        {Screen::GAME_SLOT_MACHINE_COMPLETE,
         {{"gameslotmachinecompletescreen_complete", Screen::GAME_SLOT_MACHINE_SUBMIT}}},
        {Screen::GAME_SLOT_MACHINE_SUBMIT,
         {{"gameslotmachinesubmitscreen_tryagain", Screen::PLAY_SPIN_TO_WIN},
          {"gameslotmachinesubmitscreen_logout", Screen::LOGIN},
          {"gameslotmachinesubmitscreen_home", Screen::HOME}}},
    };
}

} // namespace velmora
