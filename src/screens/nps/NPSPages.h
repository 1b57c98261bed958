/*
 * Describes the three NPS pages as data for SectionPage, which BaseNPS gives a common heading and
 * tab menu. Each page names its link, its home event, its own tab and the events that lead to the
 * other tabs.
 */
#pragma once

// The pages of NPS.

#include "screens/SectionPage.h"
#include "ui/HeaderMenus.h"

namespace velmora {

/// The section opens on its middle tab, `NPS`.
class BaseNPS : public SectionPage
{
protected:
    using SectionPage::SectionPage;

private:
    Layout preBuild() override
    {
        // The hooks follow the order of the tabs, and submenuBtnSelected() tells the menu which of
        // them belongs to the page being built.
        return {{"NPS", Footer::NONE},
                std::make_unique<NPSHeaderMenu>(
                    tabHook(NPSHeaderMenu::HOW_IT_WORKS, "howItWorksMenuBtnTriggered"),
                    tabHook(NPSHeaderMenu::INTERVIEWS_CREDITS, "interviewsCreditsMenuBtnTriggered"),
                    tabHook(NPSHeaderMenu::TC, "tcMenuBtnTriggered"), submenuBtnSelected())};
    }
};

class NPSHowItWorks : public BaseNPS
{
public:
    // The tab events stand in the order of the menu, with LIT in the page's own place: first here,
    // second in NPS, third in NPSTC. It has to agree with submenuBtnSelected.
    NPSHowItWorks()
        : BaseNPS({.link = &AppConfigVO::generalNpsHowItWorksLink,
                   .homeEvent = "npshowitworksscreen_home",
                   .submenuBtnSelected = NPSHeaderMenu::HOW_IT_WORKS,
                   .tabEvents = {LIT, "npshowitworksscreen_interviewcredits", "npshowitworksscreen_tc"}})
    {}
};

class NPS : public BaseNPS
{
public:
    NPS()
        : BaseNPS({.link = &AppConfigVO::generalNpsInterviewCreditsLink,
                   .key = &AppConfigVO::npsAPIKey,
                   .userMember = "userId",
                   .brandMember = "brandId",
                   .homeEvent = "npsscreen_home",
                   .submenuBtnSelected = NPSHeaderMenu::INTERVIEWS_CREDITS,
                   .tabEvents = {"npsscreen_howitworks", LIT, "npsscreen_tc"}})
    {}
};

class NPSTC : public BaseNPS
{
public:
    NPSTC()
        : BaseNPS({.link = &AppConfigVO::generalNpsTcLink,
                   .homeEvent = "npstcscreen_home",
                   .submenuBtnSelected = NPSHeaderMenu::TC,
                   .tabEvents = {"npstcscreen_howitworks", "npstcscreen_interviewscredits", LIT}})
    {}
};

} // namespace velmora
