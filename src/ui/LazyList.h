#pragma once

#include "platform/display/DisplayObject.h"

#include <map>

namespace velmora {

class ScrollContainer;

/// A column of rows, of which only those in or near a vertical scroll container's window exist. Add it to the
/// container's content, at any place; it is as high as all its rows together.
class LazyList : public DisplayObject
{
public:
    /// Runs whenever a row comes near the window, so it may run for the same row again. The list sets the
    /// row's `y` and leaves its `x`.
    using Factory = std::function<std::unique_ptr<DisplayObject>(int index)>;

    /// `gap` lies between the rows, in pixels.
    explicit LazyList(ScrollContainer& scroller, double gap = 0);

    /// Replaces the rows by one for each height. It is safe inside a row's own callbacks.
    void setRows(const std::vector<double>& heights, Factory factory);

private:
    struct Span {
        double top;
        double bottom;
    };

    /// The window in the list's coordinates, reaching `margin` window heights further both ways.
    [[nodiscard]] Span window(double margin) const;
    void disposeFarRows();
    void buildNearRows();

    ScrollContainer& m_scroller;
    double m_gap;
    Factory m_factory;
    std::vector<Span> m_spans;
    std::map<int, DisplayObject*> m_rows;
};

} // namespace velmora
