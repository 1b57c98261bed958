#pragma once

#include "events/ContentOverlayEvent.h"
#include "screens/BaseScreen.h"

namespace velmora {

/// The bottom drawer: a card of text over the dimmed screen, driven by `ContentOverlayEvent`s from the moment
/// it is first attached. The caller opens the drawer; the overlay closes it.
class ContentOverlay : public BaseScreen
{
public:
    void attachedAsDrawer() override;
    void garbageCollect() override;

private:
    void build() override {}
    void setContent(const ContentOverlayEvent::Data& content);
    void show();
    void close();
    void finishClosing();

    DisplayObject* m_backdrop = nullptr;
    Callback m_callback;
    bool m_closing = false;
    Lifetime m_subscriptions;
    Lifetime m_fade;
};

} // namespace velmora
