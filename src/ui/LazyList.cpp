/*
 * Works out the top and bottom of every row in advance, then creates and disposes of the row
 * objects as the window moves over them. Scrolling and a change of the list's own `y` both run the
 * same refresh, which drops far rows before it builds near ones. `m_spans` covers all rows, while
 * `m_rows` holds just the existing ones by index.
 */
#include "ui/LazyList.h"

#include "platform/kit/ScrollContainer.h"

namespace velmora {

namespace {

// In window heights. Rows are built ahead so that their pictures can arrive before they are seen, and kept
// for longer so that a small scroll to and fro builds nothing twice.
constexpr double BUILD_MARGIN = 1;
constexpr double KEEP_MARGIN = 2;

} // namespace

LazyList::LazyList(ScrollContainer& scroller, double gap)
    : DisplayObject(scroller.width(), 0)
    , m_scroller(scroller)
    , m_gap(gap)
{
    const Callback refresh = lifetime().guard([this] {
        disposeFarRows();
        buildNearRows();
    });
    scroller.scrolled.connect(lifetime(), refresh);
    connect(this, &QQuickItem::yChanged, this, refresh);
}

void LazyList::setRows(const std::vector<double>& heights, Factory factory)
{
    // The map points at these children without owning them, so it is emptied together with them.
    disposeChildren();
    m_rows.clear();
    m_factory = std::move(factory);
    m_spans.clear();
    for (const double height : heights) {
        const double top = m_spans.empty() ? 0 : m_spans.back().bottom + m_gap;
        m_spans.push_back({top, top + height});
    }
    setHeight(m_spans.empty() ? 0 : m_spans.back().bottom);
    buildNearRows();
}

LazyList::Span LazyList::window(double margin) const
{
    // For a window 800 high, scrolled to 2000, and a list 300 down the content, the top is 1700; a
    // margin of 1 gives 900 to 3300.
    const double top = m_scroller.scrollPosition() - mapToItem(&m_scroller.content(), {0, 0}).y();
    return {top - margin * m_scroller.height(), top + (1 + margin) * m_scroller.height()};
}

void LazyList::disposeFarRows()
{
    const Span kept = window(KEEP_MARGIN);
    for (auto row = m_rows.begin(); row != m_rows.end();) {
        const Span& span = m_spans[row->first];
        if (span.bottom > kept.top && span.top < kept.bottom) {
            ++row;
        } else {
            row->second->dispose();
            row = m_rows.erase(row);
        }
    }
}

void LazyList::buildNearRows()
{
    const Span near = window(BUILD_MARGIN);
    // Finds the first row that ends below the window's top by binary search, which relies on the
    // bottoms ascending, so heights must not be negative.
    auto span = std::ranges::upper_bound(m_spans, near.top, {}, &Span::bottom);
    for (; span != m_spans.end() && span->top < near.bottom; ++span) {
        const int index = int(span - m_spans.begin());
        if (m_rows.contains(index))
            continue;
        DisplayObject& row = addChild(m_factory(index));
        row.setY(span->top);
        m_rows[index] = &row;
    }
}

} // namespace velmora
