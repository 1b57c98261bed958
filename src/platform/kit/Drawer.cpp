/*
 * Slides a panel holding one screen over a shaded stage, from the right edge or else from the
 * bottom. toggle() reverses the direction and starts a tween, and setOpenness() derives the
 * panel's position and the shade from one number, 0 when closed and 1 when open. Taps on the shade
 * and swipes on the panel both end in close().
 */
#include "platform/kit/Drawer.h"

#include "platform/core/FrameClock.h"
#include "platform/display/Quad.h"
#include "platform/display/Tap.h"

#include <cmath>

namespace velmora {

namespace {

constexpr double SLIDE_SECONDS = 0.25;
constexpr double SHADE_OPACITY = 0.45;
constexpr double CLOSING_SWIPE = 1.0 / 3;

} // namespace

Drawer::Drawer(QSizeF stageSize, Qt::Edge edge)
    : DisplayObject(stageSize.width(), stageSize.height())
    , m_edge(edge)
    , m_shade(&add<Quad>(width(), height(), 0x000000))
{
    setVisible(false);
    onTap(*m_shade, {}, [this] {
        // Taps during a slide do nothing.
        if (m_openness == 1)
            close();
    });
    m_panel->onTouch([this](const Touch& touch) { closeOnSwipe(touch); });
}

void Drawer::setScreen(ScreenControl& screen)
{
    if (m_screen == &screen)
        return;
    // The former screen is detached, not deleted.
    if (m_screen)
        m_screen->setParentItem(nullptr);
    m_screen = &screen;
    screen.setParentItem(m_panel);
    screen.attachedAsDrawer();
}

void Drawer::toggle()
{
    if (!m_screen)
        return;
    m_opening = !m_opening;
    m_panel->setTouchable(m_opening);
    setOpenness(m_openness);
    m_slide.end();
    // Starts from the present openness, so a reversal midway does not jump: turned back at 0.6,
    // the panel slides from 0.6 to 0, still in the full time.
    FrameClock::current().tween(m_slide, {.from = m_openness,
                                          .to = m_opening ? 1.0 : 0.0,
                                          .duration = SLIDE_SECONDS,
                                          .easing = Easing::Out,
                                          .onUpdate = [this](double openness) { setOpenness(openness); },
                                          .survivesPurge = true});
}

void Drawer::close()
{
    if (m_opening)
        toggle();
}

double Drawer::along(QPointF offset) const
{
    return m_edge == Qt::RightEdge ? offset.x() : offset.y();
}

double Drawer::depth() const
{
    // Needs a screen: toggle() returns early without one, before it gets here.
    return along({m_screen->width(), m_screen->height()});
}

void Drawer::setOpenness(double openness)
{
    m_openness = openness;
    setVisible(isOpen());

    const double stageDepth = along({width(), height()});
    // With a stage 400 wide and a screen 300 wide at the right edge, the panel starts at 400 when
    // closed, 250 at half and 100 when open.
    const double start = std::round(stageDepth - depth() * openness);
    m_panel->setPosition(m_edge == Qt::RightEdge ? QPointF(start, 0) : QPointF(0, start));
    // A drawer that fills the stage brings its own backdrop.
    m_shade->setOpacity(depth() < stageDepth ? SHADE_OPACITY * openness : 0);
}

void Drawer::closeOnSwipe(const Touch& touch)
{
    // A screen 300 deep needs a swipe of more than 100 pixels, or more than m_minimumDragDistance
    // if that is larger. The distance is signed, so a swipe away from the drawer's edge does not
    // close it.
    const double needed = std::max(m_minimumDragDistance, depth() * CLOSING_SWIPE);
    if (touch.phase == Touch::Phase::Ended && along(touch.position - touch.start) > needed)
        close();
}

} // namespace velmora
