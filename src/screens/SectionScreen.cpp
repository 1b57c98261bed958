/*
 * Gives the section screens their shared frame and navigation. Choices in the drawer and the
 * footer are turned into named events that the screen raises, with a variant of the perform events
 * for sales executives. `buildFrame` starts `m_body` at full size and cuts off the top bar and
 * footer; `addHeaderMenu` then takes its strip from what is left.
 */
#include "screens/SectionScreen.h"

#include "constants/Copy.h"
#include "events/NavigationEvent.h"
#include "platform/kit/Drawers.h"
#include "screens/ContentOverlay.h"
#include "services/ApiServiceLogManager.h"
#include "ui/Design.h"
#include "ui/HeaderMenu.h"
#include "ui/TopBar.h"

namespace velmora {

namespace {

// A screen's own section does nothing, because its event table lacks these names.

constexpr std::pair<QLatin1String, const char*> DRAWER_RELAY[] = {
    {NavigationEvent::DRAWER_SUB_MENU_LEARN, "submenu_learn"},
    {NavigationEvent::DRAWER_SUB_MENU_PLAY, "submenu_play"},
    {NavigationEvent::DRAWER_SUB_MENU_ENGAGE, "submenu_engage"},
    {NavigationEvent::DRAWER_SUB_MENU_NPS, "submenu_nps"},
    {NavigationEvent::DRAWER_SUB_MENU_REWARDS, "submenu_rewards"},
    {NavigationEvent::DRAWER_SUB_MENU_INFORMATION, "submenu_information"},
    {NavigationEvent::DRAWER_SUB_MENU_PROFILE, "submenu_profile"},
    {NavigationEvent::DRAWER_SUB_MENU_CONTACT, "submenu_contact"},
    {NavigationEvent::DRAWER_SUB_MENU_SWITCH_BRAND, "submenu_switchbrand"},
};

// PERFORM stands here under its plain name; `footerBtnSelected` passes it through `performEvent`.
constexpr std::pair<Footer::Cell, const char*> FOOTER_RELAY[] = {
    {Footer::HOME, "footer_home"}, {Footer::PERFORM, "footer_perform"}, {Footer::LEARN, "footer_learn"},
    {Footer::PLAY, "footer_play"}, {Footer::ENGAGE, "footer_engage"},
};

} // namespace

SectionScreen::SectionScreen(QString homeEvent, QString logoutEvent, QString howItWorksOrigin)
    : BaseScreen(std::move(logoutEvent))
    , m_homeEvent(std::move(homeEvent))
    , m_howItWorksOrigin(std::move(howItWorksOrigin))
{}

void SectionScreen::addListeners()
{
    for (const auto& [choice, name] : DRAWER_RELAY)
        listen(choice, raising(name));
    listen(NavigationEvent::DRAWER_SUB_MENU_HOME, [this] { subMenuHomeSelected(); });
    // The user's role is read here, as the visit begins, whereas the footer reads it at the tap.
    listen(NavigationEvent::DRAWER_SUB_MENU_PERFORM, raising(performEvent("submenu_perform")));
    listen(NavigationEvent::DRAWER_SUB_MENU_LOGOUT, [this] { confirm(Copy::LOGOUT, [this] { logout(); }); });
    listen(NavigationEvent::DRAWER_SUB_MENU_API_LOG,
           [this] { confirm(Copy::SEND_API_LOG, [] { ApiServiceLogManager().exportLog(); }); });
    // The back key goes through the virtual `homeBtnTriggered`, so a page that redefines going
    // home changes both.
    if (handlesBackKey())
        onBackKey([this] { homeBtnTriggered(); });
    app().getDrawerRef()->setBottomDrawer(*app().getDrawerContentOverlayScreen());
}

void SectionScreen::buildFrame(const Frame& frame)
{
    const AppConfigVO& config = appConfig();
    // Only a copy of the geometry is kept: narrowing `m_body` below leaves the white background
    // covering the whole screen.
    m_body = view().add<Quad>(width(), height(), Config::DEFAULT_WHITE).geometry();

    const auto& topBar = view().add<TopBar>(
        frame.title, config.generalTopBarLogo.filename, config.generalTopBarPrimaryColour, frame.drawerButton,
        !m_howItWorksOrigin.isEmpty(), [this] { subMenuSelected(); }, [this] { infoSelected(); });
    m_body.setTop(topBar.bottomEdge());

    // Without a lit cell there is no footer, and the body runs down to the bottom of the screen.
    if (frame.litCell) {
        m_body.setBottom(height() - px(Footer::HEIGHT));
        view().addAt<Footer>(
            0, m_body.bottom(), config.generalFooterDeselectedFontColour,
            config.generalFooterSelectedFontColour, [this](Footer::Cell cell) { footerBtnSelected(cell); },
            config.generalFooterBorderColour, *frame.litCell);
    }
}

void SectionScreen::addHeaderMenu(std::unique_ptr<HeaderMenu> strip)
{
    // Needs `buildFrame` to have run, since the strip goes directly under the top bar. The body
    // then starts at the strip's lower edge.
    strip->setY(m_body.top());
    m_body.setTop(view().addChild(std::move(strip)).bottomEdge());
}

void SectionScreen::homeBtnTriggered()
{
    raise(m_homeEvent);
}

void SectionScreen::subMenuSelected()
{
    dispatchEvent(NavigationEvent(NavigationEvent::TOGGLE_RIGHT_DRAWER));
}

void SectionScreen::infoSelected()
{
    // Stored before the event is raised, so that whatever answers the event already finds the
    // origin.
    app().setSelectedHowItWorks(HowItWorksVO{m_howItWorksOrigin});
    raise("howitworks");
}

void SectionScreen::footerBtnSelected(int cell)
{
    // A cell that is not in the table raises nothing.
    for (const auto& [id, name] : FOOTER_RELAY) {
        if (id == cell)
            raise(id == Footer::PERFORM ? performEvent(name) : name);
    }
}

QString SectionScreen::performEvent(const QString& name)
{
    // For a sales executive "footer_perform" becomes "footer_perform_executives"; for others it
    // stays as it is.
    return app().isSalesExecutive() ? name + "_executives" : name;
}

void SectionScreen::confirm(const QString& title, Callback confirmed)
{
    // Only the first button, Yes, is given a callback, so No leaves things as they were.
    alert().doubleOption(title, Copy::ARE_YOU_SURE, Copy::YES, Copy::NO, std::move(confirmed));
}

} // namespace velmora
