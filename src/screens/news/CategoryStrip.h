#pragma once

#include "platform/text/TextField.h"
#include "ui/HeaderMenu.h"
#include "vos/NewsFilterVO.h"

namespace velmora {

class ScrollContainer;

/// The news categories as a row of tabs that scrolls sideways. A tapped tab is lit and glides to the middle.
class CategoryStrip : public HeaderMenu
{
public:
    CategoryStrip();

    /// Makes the tabs, once, and lights the first.
    void setCategories(const std::vector<NewsFilterCategoryVO>& categories);

    /// With the position of the tapped tab, even if it was lit already.
    Signal<int> chosen;

private:
    /// One tab, as wide as its label and a margin.
    class NewsButton : public TextField
    {
    public:
        NewsButton(const QString& label, Callback tapped);

        void setSelected(bool selected) { setFormat(itemFormat(selected)); }
    };

    void select(int index);
    void glideTo(const NewsButton& tab);

    ScrollContainer* m_scroller;
    std::vector<NewsButton*> m_tabs;
    Lifetime m_glide;
};

} // namespace velmora
