/*
 * Finds the web view on the stage's native layer, waits for it to show, and exchanges pages and
 * messages with it. The view is looked up anew on each call, so no pointer is kept across a change
 * of screen.
 */
#include "support/WebPageTest.h"

#include "platform/web/WebView.h"

namespace velmora {

WebView* WebPageTest::webView()
{
    for (QQuickItem* item : stage().nativeLayer().childItems()) {
        if (auto* view = dynamic_cast<WebView*>(qobject_cast<DisplayObject*>(item)))
            return view;
    }
    return nullptr;
}

bool WebPageTest::showsPage()
{
    return webView() && webView()->isVisible();
}

bool WebPageTest::comesToShowPage()
{
    return waitUntil([&] { return showsPage(); });
}

bool WebPageTest::open(const QString& screenID)
{
    if (screen() == screenID)
        show(Screen::CONTACT); // the active screen cannot be entered again
    show(screenID);
    return comesToShowPage();
}

void WebPageTest::post(const QString& message)
{
    Lifetime listening;
    bool arrived = false;
    // Taken before the script runs, because the app may dispose of the view in response; a page
    // that has gone also ends the wait.
    const Lifetime::Token page = webView()->lifetime().token();
    webView()->messagePosted.connect(listening, [&](const QString&) { arrived = true; });
    webView()->runScript("velmora.postMessage('" + message + "')");
    EXPECT_TRUE(waitUntil([&] { return arrived || !page.alive(); })) << message.toStdString();
}

void WebPageTest::servePage(const QString& html)
{
    // The inline icon keeps the browser from asking the server for a favicon.
    server.inject(standin::Endpoint::Page,
                  {.reply = standin::Reply::html("<!DOCTYPE html><link rel=icon href='data:,'>" + html)});
}

QString WebPageTest::lastAddress() const
{
    const auto requests = server.requests(standin::Endpoint::Page);
    return requests.empty() ? QString() : requests.back().path + '?' + requests.back().query;
}

} // namespace velmora
