#pragma once

#include "screens/SectionScreen.h"
#include "vos/MessageVO.h"

namespace velmora {

class HomeAlert;

/// The hub that signing in ends on: a greeting, the brand's banner, a tile for each section and the user's
/// alerts. It also posts the push service's player id to the server.
class Home : public SectionScreen
{
public:
    Home();

    void garbageCollect() override;

private:
    void build() override;
    [[nodiscard]] bool handlesBackKey() const override { return false; }
    void afterFailure() override { logout(); }

    // Each of these two gives the bottom of what it has added.
    double addGreeting(double top);
    double addBanner(double top);
    void addTiles(double top);
    void addAlertsBox(double top);

    void requestMessages();
    void showMessages();
    void openOverlay();
    void overlayClosed();
    void awaitPlayerID();

    HomeAlert* m_messagesBtn = nullptr;
    std::vector<MessageVO> m_currentMessages;
    QString m_currentMessagesDuration;
    std::vector<int> m_newMessageIdList;
    /// Outlasts the visit, because the id may come while any screen is shown.
    Lifetime m_untilPlayerID;
};

} // namespace velmora
