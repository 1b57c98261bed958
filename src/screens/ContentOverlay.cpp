/*
 * Shows a card of text over a backdrop that fades in and out. `setContent` rebuilds the view for
 * each new text, `show` fades the backdrop in, and the card's cross starts `close`, whose fade
 * ends in `finishClosing`. The event subscriptions and the fade have lifetimes of their own,
 * because the visit is renewed with every text.
 */
#include "screens/ContentOverlay.h"

#include "platform/core/FrameClock.h"
#include "platform/display/Quad.h"
#include "platform/kit/Drawers.h"
#include "screens/OverlayCard.h"

namespace velmora {

namespace {

constexpr double BACKDROP_OPACITY = 0.6;
constexpr double FADE_IN_SECONDS = 0.4;
constexpr double FADE_OUT_SECONDS = 0.2;
constexpr double USUAL_DRAG_DISTANCE = 0.04;

void fade(Lifetime& owner, DisplayObject& backdrop, Tween tween)
{
    // Ends the fade still running, so that two never set the opacity of one backdrop.
    owner.end();
    backdrop.setOpacity(tween.from);
    tween.onUpdate = [&backdrop](double opacity) { backdrop.setOpacity(opacity); };
    tween.survivesPurge = true;
    FrameClock::current().tween(owner, tween);
}

} // namespace

void ContentOverlay::attachedAsDrawer()
{
    // Keeps a repeated attachment from subscribing twice.
    m_subscriptions.end();
    events().addEventListener<ContentOverlayEvent>(
        ContentOverlayEvent::SET_CONTENT, m_subscriptions,
        [this](const ContentOverlayEvent& event) { setContent(event.data); });
    events().addEventListener(ContentOverlayEvent::SHOW, m_subscriptions, [this] { show(); });
}

void ContentOverlay::garbageCollect()
{
    // The tween holds a reference to the backdrop, so it must end before the base disposes of the
    // view.
    m_fade.end();
    m_backdrop = nullptr;
    m_closing = false;
    BaseScreen::garbageCollect();
}

void ContentOverlay::setContent(const ContentOverlayEvent::Data& content)
{
    garbageCollect();
    init();
    m_callback = content.callback;
    m_backdrop = &view().add<Quad>(width(), height(), 0x000000);
    m_backdrop->setOpacity(0);
    view().add<OverlayCard>(content.title, content.copy, [this] { close(); });
}

void ContentOverlay::show()
{
    // Nothing to show until `setContent` has run.
    if (!m_backdrop)
        return;
    // A fade-out cut short by showing again never reaches `finishClosing`, so the flag is lowered
    // here too; otherwise the cross would stay dead.
    m_closing = false;
    fade(m_fade, *m_backdrop, {.from = 0, .to = BACKDROP_OPACITY, .duration = FADE_IN_SECONDS});
    app().getDrawerRef()->setMinimumDragDistance(height());
}

void ContentOverlay::close()
{
    // Further taps on the cross during the fade-out are ignored.
    if (std::exchange(m_closing, true))
        return;
    fade(m_fade, *m_backdrop,
         {.from = BACKDROP_OPACITY, .to = 0, .duration = FADE_OUT_SECONDS, .onComplete = [this] {
              finishClosing();
          }});
    app().getDrawerRef()->setMinimumDragDistance(USUAL_DRAG_DISTANCE);
}

void ContentOverlay::finishClosing()
{
    m_closing = false;
    events().dispatchEvent(ContentOverlayEvent(ContentOverlayEvent::HIDE));
    runIfSet(m_callback);
    app().getDrawerRef()->closeDrawers();
}

} // namespace velmora
