/*
 * Runs a visit to a server page: it builds the frame, puts a web view into the free body, probes
 * the connection and loads the page under a time limit. Success and failure both settle the load
 * through `m_loading`. Calls from the page arrive in `webpageCallback`, which serves the tab bar
 * or an operation offered by name.
 */
#include "screens/WebContentScreen.h"

#include "constants/Copy.h"
#include "platform/core/FrameClock.h"
#include "platform/kit/Drawers.h"
#include "screens/DrawerPoll.h"
#include "ui/Design.h"
#include "utils/NativeWebViewer.h"

namespace velmora {

namespace {

constexpr double LOAD_LIMIT_SECONDS = 30;

/// Only a plain number names a cell: "03" and " 3" do not.
int footerCell(const QString& text)
{
    // `toInt` gives 0 for text that is no number, so the comparison also rejects "abc", as "0"
    // differs from it.
    const int cell = text.toInt();
    return text == QString::number(cell) ? cell : Footer::NONE;
}

} // namespace

void WebContentScreen::offerToPage(const QString& name, Callback operation)
{
    // A second offer under the same name replaces the first.
    m_pageOperations[name] = std::move(operation);
}

void WebContentScreen::build()
{
    Layout layout = preBuild();
    buildFrame(layout.frame);
    if (layout.strip)
        addHeaderMenu(std::move(layout.strip));

    const NativeWebViewer::Callbacks callbacks{.loadComplete = [this] { loadComplete(); },
                                               .loadFailed = [this] { loadFailed(); },
                                               .webpageCallback =
                                                   std::bind_front(&WebContentScreen::webpageCallback, this)};
    const NativeWebViewer::Look look{.loadingFontSize = double(px(Config::DEFAULT_FONT_SMALL))};
    // Comes after the frame and the strip, because both take their share of `body()`.
    m_webView = &view().add<NativeWebViewer>(body(), callbacks, look);
    // A page can lead here from behind the open drawer.
    if (app().getDrawerRef()->isRightDrawerOpen())
        hideUntilDrawerHasClosed();

    // A failed probe ends in a logout, whereas a failed load ends in `afterFailure`.
    checkInternet([this] { load(); }, [this] { alertNoConnection([this] { logout(); }); });
}

void WebContentScreen::subMenuSelected()
{
    hideUntilDrawerHasClosed();
    SectionScreen::subMenuSelected();
}

void WebContentScreen::hideUntilDrawerHasClosed()
{
    // The web view lies over everything that the app draws, and would cover the drawer.
    whenRightDrawerHasClosed(visit(), [this] { m_webView->showWebView(); });
    m_webView->hideWebView();
}

void WebContentScreen::load()
{
    // Set before the load starts, so that an early failure notice is not ignored.
    m_loading = true;
    spinner().show();
    m_webView->load(url());
    // Completion does not cancel the limit; when it runs out later, `loadFailed` finds `m_loading`
    // false and returns.
    FrameClock::current().delayLimit(visit(), LOAD_LIMIT_SECONDS, [this] { loadFailed(); });
}

void WebContentScreen::loadComplete()
{
    m_loading = false;
    spinner().hide();
}

void WebContentScreen::loadFailed()
{
    // The first failure clears the flag, so an error followed by the time limit raises one alert,
    // not two.
    if (!std::exchange(m_loading, false))
        return;
    m_webView->stop();
    spinner().hide();
    alertNoConnection([this] { afterFailure(); });
}

void WebContentScreen::alertNoConnection(Callback acknowledged)
{
    // Unlike the message of `showNoConnection`, this one ends without a full stop.
    alert().singleOption(Copy::NO_PING_RESPONSE, Copy::TRY_LATER, Copy::OK, std::move(acknowledged));
}

void WebContentScreen::webpageCallback(const QString& method, const QString& param)
{
    // This name is tested first, so an operation offered under it would not be reached. Offered
    // operations do not receive `param`, and unknown names do nothing.
    if (method == "footerBtnSelected")
        footerBtnSelected(footerCell(param));
    else if (const auto operation = m_pageOperations.find(method); operation != m_pageOperations.end())
        runIfSet(operation->second);
}

} // namespace velmora
