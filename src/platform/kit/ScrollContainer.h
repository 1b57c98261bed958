#pragma once

#include "platform/display/StockItem.h"

namespace velmora {

/// A window onto content that scrolls along one axis, by drag, fling and wheel. A drag cancels the touch on
/// the content, and a touch that only stops a fling never reaches it.
class ScrollContainer : public StockItem
{
public:
    enum class ScrollBar { None, WhileScrolling, Always };

    ScrollContainer(double width, double height, ScrollBar bar = ScrollBar::WhileScrolling,
                    Qt::Orientation axis = Qt::Vertical);

    /// Add what should scroll to this.
    [[nodiscard]] DisplayObject& content() { return *m_content; }

    /// The content reaches to the far edge of its children, or to this length if that is more.
    void setMinimumContentLength(double length);
    [[nodiscard]] double contentLength() const;

    [[nodiscard]] double scrollPosition() const;
    /// Jumps to a position, as far as the content allows.
    void scrollTo(double position);

    [[nodiscard]] bool claimsTouches() const override;

    Signal<> scrolled;
    /// The content has come to rest after the user moved it.
    Signal<> settled;

private:
    [[nodiscard]] bool isVertical() const { return m_axis == Qt::Vertical; }
    [[nodiscard]] double viewLength() const { return isVertical() ? height() : width(); }
    void measureContent();
    void placeThumb();
    void fadeThumb();

    Qt::Orientation m_axis;
    ScrollBar m_bar;
    double m_minimumContentLength = 0;
    DisplayObject* m_content = &add<DisplayObject>();
    DisplayObject* m_thumb;
    Lifetime m_fade;
};

} // namespace velmora
