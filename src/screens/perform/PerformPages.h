/*
 * Describes the PERFORM pages in two variants, which share the title and the footer cell but not
 * the menu. Perform stands alone without tabs, while ClaimSale and Claims lead to each other
 * through a menu of two. Each variant's base class passes its own Screen value to SectionPage, so
 * the pages below supply no more than their settings.
 */
#pragma once

// The pages of PERFORM.

#include "constants/Screen.h"
#include "screens/SectionPage.h"
#include "ui/HeaderMenus.h"

namespace velmora {

/// What everybody but a sales executive gets: one page, without tabs.
class BasePerform : public SectionPage
{
protected:
    explicit BasePerform(Page page)
        : SectionPage(std::move(page), Screen::PERFORM)
    {}

private:
    // No menu is given as the second part of the layout, and accordingly Perform names neither a
    // selected tab nor tab events.
    Layout preBuild() override { return {{"PERFORM", Footer::PERFORM}}; }
};

class Perform : public BasePerform
{
public:
    Perform()
        : BasePerform({.link = &AppConfigVO::generalPerformLink,
                       .key = &AppConfigVO::performAPIKey,
                       .userMember = "userId",
                       .brandMember = "brandId",
                       .homeEvent = "performscreen_home"})
    {}
};

/// What a sales executive gets. The server guards these two pages with keys of the REWARDS section.
class BasePerformExecutives : public SectionPage
{
protected:
    // Claims passes through here as well, so it too is registered with SectionPage as
    // Screen::CLAIM_SALE.
    explicit BasePerformExecutives(Page page)
        : SectionPage(std::move(page), Screen::CLAIM_SALE)
    {}

private:
    Layout preBuild() override
    {
        return {{"PERFORM", Footer::PERFORM},
                std::make_unique<PerformHeaderMenuExecutives>(
                    tabHook(PerformHeaderMenuExecutives::CLAIM_SALE, "claimSaleMenuBtnTriggered"),
                    tabHook(PerformHeaderMenuExecutives::CLAIMS, "claimsMenuBtnTriggered"),
                    submenuBtnSelected())};
    }
};

class ClaimSale : public BasePerformExecutives
{
public:
    // The link and the key are pointers to members of AppConfigVO: they name the setting to read
    // and hold no value themselves.
    ClaimSale()
        : BasePerformExecutives({.link = &AppConfigVO::generalPerformClaimSaleLink,
                                 .key = &AppConfigVO::rewardAPIKey,
                                 .homeEvent = "claimsalescreen_home",
                                 .submenuBtnSelected = PerformHeaderMenuExecutives::CLAIM_SALE,
                                 .tabEvents = {LIT, "claimsalescreen_claims"}})
    {}
};

class Claims : public BasePerformExecutives
{
public:
    // Statement in the REWARDS section names the same key, so a change to that setting reaches
    // both pages.
    Claims()
        : BasePerformExecutives({.link = &AppConfigVO::generalPerformClaimLink,
                                 .key = &AppConfigVO::statementAPIKey,
                                 .homeEvent = "claimsscreen_home",
                                 .submenuBtnSelected = PerformHeaderMenuExecutives::CLAIMS,
                                 .tabEvents = {"claimsscreen_claimsale", LIT}})
    {}
};

} // namespace velmora
