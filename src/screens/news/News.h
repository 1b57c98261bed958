#pragma once

#include "screens/SectionScreen.h"

namespace velmora {

class CategoryStrip;
class Filter;
class LazyList;
class NewsFeed;
class ScrollContainer;
class TextField;

/// The landing screen of ENGAGE: the user's news stories, narrowed by category and month. Every visit fetches
/// them again and starts with all of them.
class News : public SectionScreen
{
public:
    News();

private:
    void build() override;

    void buildHeading();
    void buildList();
    void showFeed(const QJsonObject& news);
    void categoryChosen(int position);
    void monthChosen(int position);
    void showRows();
    void openStory(int id);

    CategoryStrip* m_strip = nullptr;
    TextField* m_listTitle = nullptr;
    ScrollContainer* m_scroller = nullptr;
    Filter* m_filter = nullptr;
    LazyList* m_rows = nullptr;
    /// Belongs to the visit, from the reply on. Until then there is nothing to choose or open.
    NewsFeed* m_feed = nullptr;
};

} // namespace velmora
