#pragma once

#include "screens/SectionScreen.h"
#include "ui/HeaderMenu.h"

#include <map>

namespace velmora {

class NativeWebViewer;

/// Base of the section screens whose body is a page of the server. Every visit probes the server and loads
/// the page anew. The page can work the tab bar and run what was offered to it by name, and nothing else.
class WebContentScreen : public SectionScreen
{
protected:
    /// What surrounds the page.
    struct Layout {
        Frame frame;
        std::unique_ptr<HeaderMenu> strip;
    };

    using SectionScreen::SectionScreen;

    /// Called at the start of every visit.
    [[nodiscard]] virtual Layout preBuild() = 0;

    /// The page's address. It holds the user's token, so never trace or log it.
    [[nodiscard]] virtual QString url() const = 0;

    /// Lets the page run `operation` by `name`.
    void offerToPage(const QString& name, Callback operation);

private:
    void build() final;
    void subMenuSelected() final;

    void hideUntilDrawerHasClosed();
    void load();
    void loadComplete();
    void loadFailed();
    void alertNoConnection(Callback acknowledged);
    void webpageCallback(const QString& method, const QString& param);

    std::map<QString, Callback> m_pageOperations;
    NativeWebViewer* m_webView = nullptr;
    /// Only the screen's own load counts, not the links followed inside the page.
    bool m_loading = false;
};

} // namespace velmora
