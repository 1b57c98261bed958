/*
 * Puts rows into a scroll container and derives the selection from the scroll position, so there
 * is no second index to keep in step. Row 0 lies at the top of the band, and each further row
 * needs one more row height of scrolling to get there. When the wheel settles, it is moved to the
 * nearest row.
 */
#include "platform/kit/SpinnerList.h"

#include "platform/display/Quad.h"
#include "platform/display/Shape.h"
#include "platform/display/Tap.h"
#include "platform/kit/Points.h"
#include "platform/kit/ScrollContainer.h"
#include "platform/text/TextField.h"
#include "platform/text/Theme.h"

namespace velmora {

namespace {

constexpr double ROW_HEIGHT = 40;
constexpr double FONT_SIZE = 17;
constexpr double BAND_RADIUS = 8;
constexpr double VEIL_OPACITY = 0.5;

} // namespace

SpinnerList::SpinnerList(double width, double height)
    : DisplayObject(width, height)
    , m_rowHeight(points(ROW_HEIGHT))
{
    add<Quad>(width, height, Theme::SURFACE);
    // Added before the wheel so that the band lies behind the rows; the veils come after it and
    // cover them.
    addAt<RoundedRectangle>(0, bandTop(), width, m_rowHeight, points(BAND_RADIUS), Theme::SHADED_SURFACE);
    m_wheel = &add<ScrollContainer>(width, height, ScrollContainer::ScrollBar::None);
    m_wheel->settled.connect(lifetime(), [this] { setSelectedIndex(selectedIndex()); });

    for (const double top : {0.0, height - bandTop()}) {
        auto& veil = addAt<Quad>(0, top, width, bandTop(), Theme::SURFACE);
        veil.setOpacity(VEIL_OPACITY);
        // Lets taps through to the rows under the veil.
        veil.setTouchable(false);
    }
}

void SpinnerList::setRows(const QStringList& labels)
{
    m_wheel->content().disposeChildren();
    m_rowCount = int(labels.size());
    const TextFormat format{Font::Regular, points(FONT_SIZE), Theme::INK};
    for (int index = 0; index < m_rowCount; ++index) {
        auto& row =
            m_wheel->content().addAt<TextField>(0, bandTop() + index * m_rowHeight, width(), m_rowHeight,
                                                labels[index], format, TextField::Overflow::Elide);
        onTap(row, {.area = &row}, [this, index] { setSelectedIndex(index); });
    }
    // Leaves just enough to scroll for the last row to reach the band: with a height of 200 and
    // five rows of 40, the content is 360 long and its furthest position 160, which is row 4.
    m_wheel->setMinimumContentLength(height() + (m_rowCount - 1) * m_rowHeight);
    setSelectedIndex(0);
}

void SpinnerList::setSelectedIndex(int index)
{
    m_wheel->scrollTo(index * m_rowHeight);
}

int SpinnerList::selectedIndex() const
{
    // With rows of 40, position 95 gives 2.375 and so row 2. The upper limit is applied last,
    // which yields -1 when there are no rows.
    return std::min(std::max(qRound(m_wheel->scrollPosition() / m_rowHeight), 0), m_rowCount - 1);
}

double SpinnerList::bandTop() const
{
    // Rounded down so that the band and the rows start on a whole pixel.
    return std::floor((height() - m_rowHeight) / 2);
}

} // namespace velmora
