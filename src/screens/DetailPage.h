#pragma once

#include "screens/WebContentScreen.h"

namespace velmora {

/// Base of the pages that are opened from another screen and only lead back to it. They have a back label
/// in place of the drawer button and the tab bar, and going back is all that they know of going home.
class DetailPage : public WebContentScreen
{
protected:
    explicit DetailPage(QString logoutEvent)
        : WebContentScreen({}, std::move(logoutEvent))
    {
        offerToPage("backMenuBtnTriggered", [this] { backMenuBtnTriggered(); });
    }

    virtual void backMenuBtnTriggered() = 0;

    /// A title bar over a `Strip`, which is a `BackStrip` that shows `stripText`.
    template <typename Strip>
    [[nodiscard]] Layout layoutWith(const QString& title, const QString& stripText)
    {
        return {{.title = title, .drawerButton = false},
                std::make_unique<Strip>([this] { backMenuBtnTriggered(); }, stripText)};
    }

private:
    void homeBtnTriggered() final { backMenuBtnTriggered(); }
    void subMenuHomeSelected() final {}
};

/// The two kinds of detail page need nothing of their own from their base.
using BaseHowItWorks = DetailPage;
using BaseNewsArticle = DetailPage;

} // namespace velmora
