#pragma once

#include "screens/BaseScreen.h"
#include "ui/Footer.h"

namespace velmora {

class HeaderMenu;

/// Base of the screens that belong to the drawer menu. It turns the menu's choices, the tab bar's taps, the
/// title bar's buttons and the back key into navigator events, and builds the frame around the screen's body.
class SectionScreen : public BaseScreen
{
protected:
    struct Frame {
        QString title;
        /// None builds no tab bar.
        std::optional<Footer::Cell> litCell;
        bool drawerButton = true;
    };

    /// `homeEvent` is what the back key and a failure's alert raise; on a screen with a back label, its back
    /// event. A `howItWorksOrigin`, which is a screen id, gives the title bar its information button.
    SectionScreen(QString homeEvent, QString logoutEvent, QString howItWorksOrigin = {});

    void addListeners() override;

    /// Builds the white base, the title bar and the tab bar.
    void buildFrame(const Frame& frame);

    /// Puts a strip under the title bar.
    void addHeaderMenu(std::unique_ptr<HeaderMenu> strip);

    /// What the frame and the strip leave free.
    [[nodiscard]] const QRectF& body() const { return m_body; }

    virtual void homeBtnTriggered();
    /// Whether the back key runs `homeBtnTriggered`. A screen that ignores it leaves the drawers as they are.
    [[nodiscard]] virtual bool handlesBackKey() const { return true; }
    virtual void subMenuHomeSelected() { raise("submenu_home"); }
    virtual void subMenuSelected();
    void infoSelected();
    void footerBtnSelected(int cell);

    void afterFailure() override { homeBtnTriggered(); }

    /// `name`, with "_executives" behind it for a sales executive.
    [[nodiscard]] static QString performEvent(const QString& name);

private:
    void confirm(const QString& title, Callback confirmed);

    QString m_homeEvent;
    QString m_howItWorksOrigin;
    QRectF m_body;
};

} // namespace velmora
