#pragma once

#include "support/AppTest.h"

namespace velmora {

class WebView;

/// The app with its real web view.
class WebPageTest : public AppTest
{
protected:
    /// The active screen's web view; null until it has begun to load.
    [[nodiscard]] WebView* webView();
    [[nodiscard]] bool showsPage();
    [[nodiscard]] bool comesToShowPage();

    /// Enters a screen and waits for its page.
    [[nodiscard]] bool open(const QString& screenID);

    /// Has the page post a message, and waits until the app has dealt with it.
    void post(const QString& message);

    /// Has the next page that is asked for answered with `html`.
    void servePage(const QString& html);

    /// The path and query of the last page that the server was asked for.
    [[nodiscard]] QString lastAddress() const;
};

} // namespace velmora
