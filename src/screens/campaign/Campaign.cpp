/*
 * Shows the campaign centre's web page under a plain header with a back arrow. `build` draws the
 * header and a loading text, then `openPage` connects the page's signals and starts the load.
 * Completion swaps the text for the page, and the end of the visit stops it. Away from the
 * desktop, messages from the page are opened as external links.
 */
#include "screens/campaign/Campaign.h"

#include "platform/core/Trace.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "platform/web/WebView.h"
#include "screens/PageAddress.h"
#include "screens/campaign/CampaignBars.h"
#include "ui/Design.h"
#include "ui/HeaderSimple.h"
#include "utils/ExternalLink.h"

namespace velmora {

namespace {

constexpr QRgb HEADER_TOP_COLOUR = Config::QEL_BLUE;
constexpr QRgb HEADER_BOTTOM_COLOUR = 0x1A2860;
constexpr int BACK_MARGIN = 30;
constexpr int LOADING_HEIGHT = 100;

/// Names only the kind of notice: the addresses carry the user's token and the page key.
void traceNotices(WebView& page)
{
    page.locationChanging.connect(page.lifetime(), [](const QUrl&) { trace() << "location changing"; });
    page.locationChanged.connect(page.lifetime(), [](const QUrl&) { trace() << "location change"; });
    page.failed.connect(page.lifetime(), [](int code) { trace() << "error: " << code; });
    page.scriptAnswered.connect(page.lifetime(), [] { trace() << "javascript response"; });
    onTouchBegin(page, [] { trace() << "touch"; });
}

} // namespace

void Campaign::build()
{
    // Shared by the back key and the arrow, so both raise the same event.
    const Callback goBack = raising("campaignscreen_back");
    onBackKey(goBack);

    view().add<Quad>(width(), height(), Config::DEFAULT_WHITE);
    const auto& header =
        view().add<HeaderSimple>(QString(), HEADER_TOP_COLOUR, HEADER_BOTTOM_COLOUR, Config::DEFAULT_WHITE);
    auto& back = view().add<Back>(Texture::NO_TINT, goBack);
    // Leaving out the notch centres the arrow in the visible part: a header from 0 to 200 with a
    // notch of 60 puts its middle at 130. The next line then replaces the horizontal place and
    // keeps the vertical one.
    back.centreIn(header.geometry().adjusted(0, notchOffset(), 0, 0));
    back.setX(width() - px(BACK_MARGIN) - back.width());

    auto& loadingText =
        view().addAt<TextField>(0, stageHeight() / 3, width(), px(LOADING_HEIGHT), "loading...",
                                textFormat(Font::Bold, Config::DEFAULT_FONT_SMALL, 0x000000));
    loadingText.setTouchable(false);

    openPage(boundingRect().adjusted(0, header.bottomEdge(), 0, 0), loadingText);
}

void Campaign::openPage(const QRectF& area, DisplayObject& loadingText)
{
    WebView& page = WebView::open(view(), area, {});
    // Bound to the visit because it refers to two objects in this screen's view. It may run again
    // when a followed link completes, which changes nothing more.
    page.completed.connect(visit(), [&page, &loadingText] {
        loadingText.setVisible(false);
        page.setVisible(true);
    });
    // On the desktop, messages are not opened and notices are not traced.
    if (app().getDevice() != AppController::DESKTOP) {
        page.messagePosted.connect(visit(), [](const QString& text) { openExternalLink(text); });
        traceNotices(page);
    }
    visit().onEnd([&page] { page.stop(); });
    // Loading comes last, so that no notice arrives before its handler is connected.
    page.load(QUrl(address()));
}

QString Campaign::address()
{
    // Put together anew at each visit, so it carries the brand and campaign centre selected at
    // that time.
    return pageAddress(appConfig().generalCampaignLink,
                       {{"key", appConfig().campaignAPIKey},
                        {"token", user().token},
                        {"userId", user().id},
                        {"brandId", app().getSelectedBrandID()},
                        {"campaignCentreId", app().getSelectedCampaignCenterID()}});
}

} // namespace velmora
