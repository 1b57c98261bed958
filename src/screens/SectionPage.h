#pragma once

#include "screens/WebContentScreen.h"

namespace velmora {

/// Base of the pages of PERFORM, NPS, REWARDS and IMPORTANT INFORMATION. Each section derives its frame and
/// its tabs from this, and the pages of a section differ only in their `Page`.
class SectionPage : public WebContentScreen
{
public:
    struct Page {
        QString AppConfigVO::*link = nullptr;
        /// Null for a page that needs no key.
        QString AppConfigVO::*key = nullptr;
        /// How this page's query spells the two ids. A null `brandMember` sends no brand.
        const char* userMember = "userid";
        const char* brandMember = "brandid";

        QString homeEvent;
        /// The lit tab.
        int submenuBtnSelected = -1;
        /// What each tab raises, from the left.
        QStringList tabEvents;
    };

    /// A `howItWorksOrigin` gives the page its information button.
    explicit SectionPage(Page page, const QString& howItWorksOrigin = {});

protected:
    /// Stands in `tabEvents` for the lit tab, which does nothing.
    static constexpr QLatin1String LIT{""};

    /// What a tap on `tab` does. The page can do the same by `name`.
    [[nodiscard]] Callback tabHook(int tab, const QString& name);

    [[nodiscard]] int submenuBtnSelected() const { return m_page.submenuBtnSelected; }

private:
    [[nodiscard]] QString url() const final;
    void subMenuHomeSelected() final { homeBtnTriggered(); }

    Page m_page;
};

} // namespace velmora
