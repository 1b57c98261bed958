/*
 * Embeds a web page in a screen and swaps it with a loading cover. The first load opens the view
 * and connects its signals; each load then puts the cover up. When a page completes, the page is
 * told first, then the owner, and only then is the view revealed, unless it is being kept hidden.
 * Messages from the page become external links or calls to the owner's callback.
 */
#include "utils/NativeWebViewer.h"

#include "platform/core/Trace.h"
#include "platform/display/Quad.h"
#include "platform/display/Tap.h"
#include "platform/text/TextField.h"
#include "platform/web/WebView.h"
#include "state/AppController.h"
#include "utils/ExternalLink.h"
#include "utils/PageMessage.h"

#include <cmath>

namespace velmora {

namespace {

bool isPhone()
{
    return AppController::getInstance().getDevice() != AppController::DESKTOP;
}

/// A page's query holds the user's token and a page key.
QString withoutSecrets(const QUrl& address)
{
    // Scheme, host and path remain, so the trace still tells which page was meant.
    return address.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
}

} // namespace

NativeWebViewer::NativeWebViewer(const QRectF& area, Callbacks callbacks, const Look& look)
    : DisplayObject(area.width(), area.height())
    , m_callbacks(std::move(callbacks))
    , m_look(look)
    , m_cover(&add<Quad>(width(), height(), look.loadingBackground))
{
    constexpr double TEXT_BOX_LINES = 1.5;
    setPosition(area.topLeft());
    // Rounded down to a whole pixel: a height of 601 with a place of 0.5 starts the text at 300,
    // not 300.5.
    m_cover->addAt<TextField>(0, std::floor(height() * look.loadingTextPlace), width(),
                              TEXT_BOX_LINES * look.loadingFontSize, look.loadingText,
                              TextFormat{Font::Regular, look.loadingFontSize, look.loadingColour});
}

void NativeWebViewer::load(const QString& address)
{
    if (!m_view)
        openView();
    setShown(false);
    m_view->load(QUrl(address));
}

void NativeWebViewer::stop()
{
    if (m_view)
        m_view->stop();
    setShown(false);
}

void NativeWebViewer::hideWebView()
{
    // Kept apart from the visibility itself, because load and stop also hide the view but must not
    // keep the next completed page hidden.
    m_keptHidden = true;
    setShown(false);
}

void NativeWebViewer::showWebView()
{
    m_keptHidden = false;
    setShown(true);
}

void NativeWebViewer::communicateWebPage(const QString& script)
{
    if (m_view && isPhone())
        m_view->runScript(script);
}

void NativeWebViewer::openView()
{
    m_view =
        &WebView::open(*this, geometry(),
                       {.background = m_look.webViewBackground, .mediaNeedsTap = m_look.autoPlayHTML5Video});
    m_view->locationChanging.connect(
        lifetime(), [](const QUrl& to) { trace() << "location changing: " << withoutSecrets(to); });
    m_view->locationChanged.connect(
        lifetime(), [](const QUrl& to) { trace() << "location change: " << withoutSecrets(to); });
    m_view->scriptAnswered.connect(lifetime(), [] { trace() << "javascript response: received"; });
    m_view->completed.connect(lifetime(), [this] { onCompleted(); });
    m_view->failed.connect(lifetime(), [this](int code) {
        trace() << "error: " << code;
        m_callbacks.loadFailed();
    });
    onTouchBegin(*m_view, [] { trace() << "touch: began"; });
    if (isPhone())
        m_view->messagePosted.connect(lifetime(), [this](const QString& text) { onMessage(text); });
}

void NativeWebViewer::setShown(bool shown)
{
    // Before the first load there is no view to swap in, so the cover stays as it is.
    if (!m_view)
        return;
    m_view->setVisible(shown);
    m_cover->setVisible(!shown);
}

void NativeWebViewer::onCompleted()
{
    communicateWebPage("nativeWebViewLoadingComplete();");
    m_callbacks.loadComplete();
    // Read after the callback, so that a hideWebView called from loadComplete still counts.
    setShown(!m_keptHidden);
}

void NativeWebViewer::onMessage(const QString& text) const
{
    const PageMessage message = PageMessage::parse(text);
    // A message of another type matches neither test and is ignored.
    if (message.type == PageMessage::LAUNCH_EXTERNAL)
        openExternalLink(message.target);
    else if (message.type == PageMessage::CALL_FUNCTION)
        m_callbacks.webpageCallback(message.target, message.argument);
}

} // namespace velmora
