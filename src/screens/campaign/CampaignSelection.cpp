/*
 * Builds the page from the top down, the bars first and then a scroller in the height they leave,
 * and asks the server for the user's campaigns. The cards are added only when the reply arrives,
 * so showCards relies on the scroller that build has stored by then. A tap on a card ends in
 * openCampaign, which hands the id to the app and leaves by a navigator event.
 */
#include "screens/campaign/CampaignSelection.h"

#include "parsers/JsonValues.h"
#include "platform/core/Numbers.h"
#include "platform/display/Quad.h"
#include "platform/kit/ScrollContainer.h"
#include "screens/campaign/CampaignBars.h"
#include "screens/campaign/CampaignMenuItem.h"
#include "services/ApiService.h"
#include "ui/Design.h"
#include "ui/LazyList.h"

namespace velmora {

namespace {

constexpr int TOP_BAR_HEIGHT = 150;
constexpr int DIVIDER_HEIGHT = 4;
constexpr double CARD_WIDTH_SHARE = 0.95;
constexpr int CARD_HEIGHT = 500;
constexpr int CARD_GAP = 50;

CampaignVO parseCampaign(const QJsonValue& campaign)
{
    return {.id = json::toWholeNumber(campaign["id"]),
            .name = json::toText(campaign["name"]),
            .date = json::toText(campaign["date"]),
            .image = json::toText(campaign["image"]),
            .active = json::toFlag(campaign["active"])};
}

} // namespace

CampaignSelection::CampaignSelection()
    : SectionScreen("campaignselectionscreen_home", "campaignselectionscreen_logout")
{}

void CampaignSelection::build()
{
    view().add<Quad>(width(), height(), Config::DEFAULT_WHITE);
    const double top = buildBars();
    m_scroller = &view().addAt<ScrollContainer>(0, top, width(), height() - top);
    request<ApiService>(
        [](ApiService& service) {
            service.getGameCampaignCenterList(user().token, user().id, app().getSelectedBrandID());
        },
        [this](const ApiEvent& outcome) {
            showCards(json::toList(outcome.response().value("campaigns"), parseCampaign));
        });
}

// Each bar starts at the bottom edge of the one before it, so a new height for one moves the
// others and the scroller with it.
double CampaignSelection::buildBars()
{
    const auto& topBar =
        view().add<TopBarLegacy>(px(TOP_BAR_HEIGHT), brandPicture(appConfig().generalTopBarLogo.filename),
                                 [this] { subMenuSelected(); });
    // CAMPAIGNS stands for this screen itself, so its tab gets no action.
    const auto& tabs =
        view().addAt<HeaderButtons>(0, topBar.bottomEdge(),
                                    HeaderButtons::Tab{Config::DEFAULT_WHITE, Config::DEFAULT_MEDIUM_GREY,
                                                       "HOME", [this] { homeBtnTriggered(); }},
                                    HeaderButtons::Tab{Config::DEFAULT_WHITE, Config::QEL_BLUE, "CAMPAIGNS"});
    // px gives whole pixels, so at a small scale the 4 units could come to 0. The minimum of 1
    // keeps the line visible.
    const auto& divider = view().addAt<Quad>(0, tabs.bottomEdge(), width(), std::max(1, px(DIVIDER_HEIGHT)),
                                             appConfig().generalMainColour);
    return divider.bottomEdge();
}

void CampaignSelection::showCards(const std::vector<CampaignVO>& campaigns)
{
    const int cardWidth = toInt(width() * CARD_WIDTH_SHARE);
    // The shadow is part of the row height, so that CARD_GAP stays clear between it and the next
    // card.
    const int drawnHeight = px(CARD_HEIGHT) + px(CampaignMenuItem::SHADOW_DEPTH);
    // With a width and a stage of 1000 pixels, a card is 950 wide and starts at 25.
    auto& cards = m_scroller->content().addAt<LazyList>((stageWidth() - cardWidth) / 2, px(CARD_GAP),
                                                        *m_scroller, px(CARD_GAP));
    // The row maker holds its own copy of the campaigns, because the list passed in is a temporary
    // of the reply callback.
    cards.setRows(std::vector<double>(campaigns.size(), drawnHeight),
                  [this, campaigns, cardWidth](int index) {
                      return std::make_unique<CampaignMenuItem>(cardWidth, px(CARD_HEIGHT), campaigns[index],
                                                                [this](int id) { openCampaign(id); });
                  });
    m_scroller->setMinimumContentLength(cards.bottomEdge() + px(CARD_GAP));
}

void CampaignSelection::openCampaign(int id)
{
    // Stored before the event, as a listener that runs at once would otherwise read the previous
    // selection.
    app().setSelectedCampaignCenterID(id);
    raise("campaignselectionscreen_campaignselected");
}

} // namespace velmora
