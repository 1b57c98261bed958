/*
 * Turns a `Page` record into a page's address and tab actions. The link and key are member
 * pointers, looked up in the configuration whenever the address is asked for.
 */
#include "screens/SectionPage.h"

#include "screens/PageAddress.h"
#include "ui/Design.h"

namespace velmora {

// The base takes `homeEvent` before `page` is moved into `m_page`, since bases are initialised
// before members.
SectionPage::SectionPage(Page page, const QString& howItWorksOrigin)
    : WebContentScreen(page.homeEvent, "submenu_logout", howItWorksOrigin)
    , m_page(std::move(page))
{
    offerToPage("homeBtnTriggered", [this] { homeBtnTriggered(); });
    if (!howItWorksOrigin.isEmpty())
        offerToPage("infoSelected", [this] { infoSelected(); });
}

QString SectionPage::url() const
{
    std::vector<QueryMember> query;
    if (m_page.key)
        query.push_back({"key", appConfig().*m_page.key});
    query.push_back({"token", user().token});
    query.push_back({m_page.userMember, user().id});
    if (m_page.brandMember)
        query.push_back({m_page.brandMember, app().getSelectedBrandID()});
    return pageAddress(appConfig().*m_page.link, query);
}

Callback SectionPage::tabHook(int tab, const QString& name)
{
    // One hook serves both the tap and the page's own call; `tab` must be an index within
    // `tabEvents`.
    Callback hook = raising(m_page.tabEvents.at(tab));
    offerToPage(name, hook);
    return hook;
}

} // namespace velmora
