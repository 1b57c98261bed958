/*
 * Builds one button per category inside a horizontal scroller and keeps pointers to them in order,
 * so that a tab's index is also its category's position. A tap lights the tab, starts the glide
 * and only then notifies listeners.
 */
#include "screens/news/CategoryStrip.h"

#include "platform/core/FrameClock.h"
#include "platform/core/Numbers.h"
#include "platform/kit/ScrollContainer.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr int TAB_MARGIN = 50;
constexpr double GLIDE_SECONDS = 0.5;

} // namespace

CategoryStrip::NewsButton::NewsButton(const QString& label, Callback tapped)
    : TextField(toInt(measure(label, itemFormat(false))) + 2 * px(TAB_MARGIN), px(HEIGHT), label,
                itemFormat(false))
{
    onTap(*this, tapRule(*this), std::move(tapped));
}

CategoryStrip::CategoryStrip()
    : m_scroller(&add<ScrollContainer>(width(), height(), ScrollContainer::ScrollBar::None, Qt::Horizontal))
{
    onTouchBegin(*this, [this] { m_glide.end(); }); // or it would fight the finger
}

void CategoryStrip::setCategories(const std::vector<NewsFilterCategoryVO>& categories)
{
    for (const NewsFilterCategoryVO& category : categories) {
        // The index is taken before the tab is added, so the first tab gets 0.
        const auto tapped = [this, index = int(m_tabs.size())] {
            select(index);
            glideTo(*m_tabs[index]);
            chosen.notify(index);
        };
        const double left = m_tabs.empty() ? 0 : m_tabs.back()->rightEdge();
        m_tabs.push_back(&m_scroller->content().addAt<NewsButton>(left, 0, category.label, tapped));
    }
    // Lights the first tab without notifying chosen; with no categories it does nothing.
    select(0);
}

void CategoryStrip::select(int index)
{
    for (int tab = 0; tab < std::ssize(m_tabs); ++tab)
        m_tabs[tab]->setSelected(tab == index);
}

void CategoryStrip::glideTo(const NewsButton& tab)
{
    // The target is held within the scroll range. For a strip 600 wide with 900 of content, a tab
    // centred at 700 asks for 400 but gets 300. When the content is narrower than the strip, the
    // limit is 0 and nothing scrolls.
    const double centred = toInt(tab.geometry().center().x() - width() / 2);
    const double furthest = std::max(0.0, m_scroller->contentLength() - width());
    m_glide.end();
    FrameClock::current().tween(
        m_glide, {.from = m_scroller->scrollPosition(),
                  .to = std::clamp(centred, 0.0, furthest),
                  .duration = GLIDE_SECONDS,
                  .easing = Easing::Out,
                  .onUpdate = [this](double position) { m_scroller->scrollTo(std::round(position)); }});
}

} // namespace velmora
