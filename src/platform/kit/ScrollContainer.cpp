/*
 * Wraps a stock item that does the scrolling, and keeps the content's length and a thumb in step
 * with it. The content sits inside the item's own `contentItem`, so it moves with `contentY` or
 * `contentX`. A change in the children's bounds leads to `measureContent`, while the item's
 * notices move the thumb, restart its fade and send the signals. The scroll position is held by
 * the item alone and read back when needed.
 */
#include "platform/kit/ScrollContainer.h"

#include "platform/core/FrameClock.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/kit/Points.h"
#include "platform/text/Theme.h"

namespace velmora {

namespace {

constexpr double DECELERATION = 2200; // points per second, per second
constexpr double TOP_SPEED = 3200;
constexpr double THUMB_THICKNESS = 3;
constexpr double THUMB_INSET = 2;
constexpr double SHORTEST_THUMB = 24;
constexpr double THUMB_OPACITY = 0.4;
constexpr double FADE_SECONDS = 0.3;

} // namespace

ScrollContainer::ScrollContainer(double width, double height, ScrollBar bar, Qt::Orientation axis)
    : StockItem("ScrollContainer", width, height,
                {{"flickDeceleration", points(DECELERATION)}, {"maximumFlickVelocity", points(TOP_SPEED)}})
    , m_axis(axis)
    , m_bar(bar)
    , m_thumb(&add<Quad>(0, 0, Theme::MUTED_INK))
{
    m_content->setParentItem(item().property("contentItem").value<QQuickItem*>());
    // The thumb lies over the content and only shows the position, so it must not take touches
    // meant for what is below.
    m_thumb->setTouchable(false);
    m_thumb->setOpacity(bar == ScrollBar::Always ? THUMB_OPACITY : 0);

    m_content->childrenRect(); // Qt tracks it only once it has been asked
    connect(m_content, &QQuickItem::childrenRectChanged, this,
            lifetime().guard([this](const QRectF&) { measureContent(); }));
    onNotice("dragStarted", [this](const QVariant&) { Stage::current().cancelTouchesWithin(*this); });
    onNotice("settled", [this](const QVariant&) { settled.notify(); });
    onNotice("scrolled", [this](const QVariant&) {
        placeThumb();
        fadeThumb();
        scrolled.notify();
    });
}

void ScrollContainer::setMinimumContentLength(double length)
{
    m_minimumContentLength = length;
    measureContent();
}

double ScrollContainer::contentLength() const
{
    const QRectF children = m_content->childrenRect();
    // This is the far edge, not the extent: a single child 50 high at 100 gives 150, so the space
    // before it counts too.
    return std::max(m_minimumContentLength, isVertical() ? children.bottom() : children.right());
}

double ScrollContainer::scrollPosition() const
{
    return item().property(isVertical() ? "contentY" : "contentX").toDouble();
}

void ScrollContainer::scrollTo(double position)
{
    // The lower limit of 0 matters when the content is shorter than the view: `std::clamp` needs
    // its upper bound to be no less than its lower one.
    const double furthest = std::max(0.0, contentLength() - viewLength());
    item().setProperty(isVertical() ? "contentY" : "contentX", std::clamp(position, 0.0, furthest));
}

bool ScrollContainer::claimsTouches() const
{
    // True only while a fling runs, so a touch in a view at rest is not claimed.
    return item().property("flicking").toBool();
}

void ScrollContainer::measureContent()
{
    item().setProperty(isVertical() ? "contentHeight" : "contentWidth", contentLength());
    placeThumb();
}

void ScrollContainer::placeThumb()
{
    const double hidden = contentLength() - viewLength();
    m_thumb->setVisible(hidden > 0);
    // Past this point `hidden` is positive, so the divisions below cannot be by zero.
    if (hidden <= 0)
        return;
    // The thumb takes the share of the view that the view takes of the content. A view of 400 on
    // content of 1600 gives 100; at position 600 of the 1200 hidden, it starts at 300 * 0.5 = 150.
    // The clamp keeps it inside the view if the position runs past either end.
    const double length = std::max(points(SHORTEST_THUMB), viewLength() * viewLength() / contentLength());
    const double start = (viewLength() - length) * std::clamp(scrollPosition() / hidden, 0.0, 1.0);
    const double thickness = points(THUMB_THICKNESS);
    const double inset = thickness + points(THUMB_INSET);
    m_thumb->setPosition(isVertical() ? QPointF(width() - inset, start) : QPointF(start, height() - inset));
    m_thumb->setSize(isVertical() ? QSizeF(thickness, length) : QSizeF(length, thickness));
}

void ScrollContainer::fadeThumb()
{
    if (m_bar != ScrollBar::WhileScrolling)
        return;
    // Ends a fade that is still running, which would otherwise go on lowering the opacity set
    // here. Repeated scrolling thus keeps the thumb visible, and it fades only after a pause.
    m_fade.end();
    m_thumb->setOpacity(THUMB_OPACITY);
    FrameClock::current().tween(m_fade,
                                {.from = THUMB_OPACITY,
                                 .to = 0,
                                 .duration = FADE_SECONDS,
                                 .delay = FADE_SECONDS,
                                 .onUpdate = [this](double opacity) { m_thumb->setOpacity(opacity); }});
}

} // namespace velmora
