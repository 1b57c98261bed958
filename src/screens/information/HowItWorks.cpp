/*
 * Picks the web page, back title and back event that fit the screen the user came from. A table
 * holds one row per calling screen, and the row is looked up again by each method that needs it,
 * so no state is kept here. The user's job role chooses the set of links, and the row then chooses
 * one link within that set.
 */
#include "screens/information/HowItWorks.h"

#include "constants/Screen.h"
#include "screens/PageAddress.h"
#include "ui/Design.h"
#include "ui/HeaderMenus.h"

#include <algorithm>

namespace velmora {

namespace {

struct Caller {
    QLatin1String screen;
    const char* backTitle;
    // A pointer to a member, which names a link without fixing the set it is taken from. One row
    // therefore serves both job role groups.
    QString HowItWorksLinks::*link;
    const char* backEvent;
};

// The first row doubles as the fallback, so its place matters. Rows may share a title and link yet
// differ in the way back, as the first two do.
constexpr Caller CALLERS[] = {
    {Screen::PERFORM, "Perform", &HowItWorksLinks::perform, "howitworksscreen_perform"},
    {Screen::CLAIM_SALE, "Perform", &HowItWorksLinks::perform, "howitworksscreen_perform_executives"},
    {Screen::LEARNING, "Learn", &HowItWorksLinks::learn, "howitworksscreen_learn"},
    {Screen::PLAY_RUSH_HOUR, "Play", &HowItWorksLinks::play, "howitworksscreen_play"},
    {Screen::PLAY_SPIN_TO_WIN, "Play", &HowItWorksLinks::play, "howitworksscreen_play"},
    {Screen::NEWS, "Engage", &HowItWorksLinks::engage, "howitworksscreen_engage"},
};

/// An unknown caller is taken for the first, so that the page always has a way out.
const Caller& caller()
{
    const QString screen =
        AppController::getInstance().getSelectedHowItWorks().value_or(HowItWorksVO()).previousScreen;
    const Caller* found =
        std::ranges::find_if(CALLERS, [&](const Caller& row) { return row.screen == screen; });
    return found != std::end(CALLERS) ? *found : CALLERS[0];
}

/// Role 6 reads the sales executives' pages, although it counts as one nowhere else.
const HowItWorksLinks& linksFor(int jobRoleID)
{
    return jobRoleID == 3 || jobRoleID == 6 ? appConfig().generalHowItWorksLinkSalesExecutive
                                            : appConfig().generalHowItWorksLinkSalesManagerAndAbove;
}

} // namespace

HowItWorks::HowItWorks()
    : BaseHowItWorks("howitworksscreen_logout")
{}

HowItWorks::Layout HowItWorks::preBuild()
{
    return layoutWith<HowItWorksHeaderMenu>("HOW IT WORKS", caller().backTitle);
}

QString HowItWorks::url() const
{
    // The call and member access bind tighter than `.*`, so the row's pointer is read first and
    // then applied to the set. Role 6 coming from `Screen::NEWS` gets the `engage` link of the
    // sales executives.
    return pageAddress(
        linksFor(user().jobRoleID).*caller().link,
        {{"token", user().token}, {"userid", user().id}, {"brandid", app().getSelectedBrandID()}});
}

void HowItWorks::backMenuBtnTriggered()
{
    raise(caller().backEvent);
}

} // namespace velmora
