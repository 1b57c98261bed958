/*
 * Defines three tabbed pages that differ in nothing but the data they pass to the shared base. The
 * base builds the common header with its tab menu, and each page supplies its link, its home
 * event, its own tab and the events that lead to the other two.
 */
#pragma once

// The pages of IMPORTANT INFORMATION.

#include "screens/SectionPage.h"
#include "ui/HeaderMenus.h"

namespace velmora {

/// The section opens on `PrivacyPolicy`.
class BaseInformation : public SectionPage
{
protected:
    using SectionPage::SectionPage;

private:
    // The hooks are given in the order privacy policy, FAQ, TC. The `tabEvents` of the pages below
    // keep to the same order.
    Layout preBuild() override
    {
        return {{"INFORMATION", Footer::NONE},
                std::make_unique<InformationHeaderMenu>(
                    tabHook(InformationHeaderMenu::PRIVACY_POLICY, "privacyPolicyMenuBtnTriggered"),
                    tabHook(InformationHeaderMenu::FAQ, "faqMenuBtnTriggered"),
                    tabHook(InformationHeaderMenu::TC, "tcMenuBtnTriggered"), submenuBtnSelected())};
    }
};

// `LIT` takes the place of the page's own tab, here the first, where no event leads anywhere else.
class PrivacyPolicy : public BaseInformation
{
public:
    // The link is a pointer to a member of the configuration, so it names the field without
    // reading it here.
    PrivacyPolicy()
        : BaseInformation({.link = &AppConfigVO::generalPrivacyPolicyLink,
                           .homeEvent = "privacypolicyscreen_home",
                           .submenuBtnSelected = InformationHeaderMenu::PRIVACY_POLICY,
                           .tabEvents = {LIT, "privacypolicyscreen_faq", "privacypolicyscreen_tc"}})
    {}
};

// The page's own tab is the second, so `LIT` stands between the two events.
class FAQ : public BaseInformation
{
public:
    FAQ()
        : BaseInformation({.link = &AppConfigVO::generalFaqLink,
                           .homeEvent = "faqscreen_home",
                           .submenuBtnSelected = InformationHeaderMenu::FAQ,
                           .tabEvents = {"faqscreen_privacypolicy", LIT, "faqscreen_tc"}})
    {}
};

// Here `LIT` comes last. A new tab would need an entry at the same position in all three lists.
class TC : public BaseInformation
{
public:
    TC()
        : BaseInformation({.link = &AppConfigVO::generalTandCLink,
                           .homeEvent = "tcscreen_home",
                           .submenuBtnSelected = InformationHeaderMenu::TC,
                           .tabEvents = {"tcscreen_privacypolicy", "tcscreen_faq", LIT}})
    {}
};

} // namespace velmora
