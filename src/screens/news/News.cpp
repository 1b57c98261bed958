/*
 * Builds the news list and keeps it in step with the category and the month that the user picks.
 * The reply to the request becomes a NewsFeed, which the handlers read from then on. Both choosers
 * report a position; its handler looks up the id at that position, stores it in the feed and calls
 * showRows(), which asks the feed again and refills the list. A tapped row comes back as a story
 * id, and that story is handed to the article screen through the controller.
 */
#include "screens/news/News.h"

#include "constants/Copy.h"
#include "constants/Screen.h"
#include "platform/kit/ScrollContainer.h"
#include "screens/news/CategoryStrip.h"
#include "screens/news/Filter.h"
#include "screens/news/NewsFeed.h"
#include "screens/news/NewsRow.h"
#include "services/ApiService.h"
#include "ui/Design.h"
#include "ui/IconMasked.h"
#include "ui/LazyList.h"

namespace velmora {

namespace {

constexpr int PADDING = Config::DEFAULT_PADDING;
constexpr int ICON_WIDTH = 200;
constexpr int ICON_CUT_RIGHT = 25;
constexpr int ICON_CUT_TOP = 20;
constexpr int TITLE_TOP = 60;
constexpr int LIST_GAP = 40;
constexpr int FILTER_TOP = 10;
constexpr int ROW_MARGIN = 50;

} // namespace

News::News()
    : SectionScreen("newsscreen_home", "newsscreen_logout", Screen::NEWS)
{}

void News::build()
{
    buildFrame({.title = "ENGAGE", .litCell = Footer::ENGAGE});
    // The list takes its top from the bottom edge of the title, so the heading has to exist first.
    // The request comes last because showFeed() fills what both have made, and a canned reply
    // arrives during the call itself.
    buildHeading();
    buildList();
    request<ApiService>(
        [](ApiService& service) {
            service.getNews(user().token, user().id, app().getSelectedBrandID(), user().jobRoleID);
        },
        [this](const ApiEvent& outcome) { showFeed(outcome.response().value("news").toObject()); });
}

void News::buildHeading()
{
    auto strip = std::make_unique<CategoryStrip>();
    m_strip = strip.get();
    m_strip->chosen.connect(visit(), [this](int position) { categoryChosen(position); });
    addHeaderMenu(std::move(strip));

    auto& icon =
        view().add<IconMasked>("iconEngage0000", px(ICON_CUT_RIGHT), px(ICON_CUT_TOP), px(ICON_WIDTH));
    icon.moveTo(width() - icon.width(), body().top());

    m_listTitle = &view().addAt<TextField>(
        px(PADDING), body().top() + px(TITLE_TOP), width() - 2 * px(PADDING),
        px(Config::DEFAULT_TITLE_HEIGHT), QString(),
        textFormat(Font::Regular, Config::DEFAULT_FONT_LARGE, appConfig().generalMainColour, ALIGN_LEFT),
        TextField::Overflow::Shrink);
}

void News::buildList()
{
    const double top = m_listTitle->bottomEdge() + px(LIST_GAP);
    m_scroller = &view().addAt<ScrollContainer>(0, top, width(), body().bottom() - top);
    DisplayObject& content = m_scroller->content();
    m_filter =
        &content.addAt<Filter>(px(PADDING), px(FILTER_TOP), [this](int position) { monthChosen(position); });
    m_rows = &content.addAt<LazyList>(0, m_filter->bottomEdge() + px(ROW_MARGIN), *m_scroller, px(PADDING));
}

void News::showFeed(const QJsonObject& news)
{
    m_feed = &visit().make<NewsFeed>(news);
    m_strip->setCategories(m_feed->categories());

    std::vector<FilterDataVO> entries;
    // The numbers count from 1, as the size is read before the entry is added: 0 + 1 for the first
    // month. The positions that Filter reports count from 0 and index months() directly.
    for (const NewsFilterMonthVO& month : m_feed->months())
        entries.push_back({int(entries.size()) + 1, month.label});
    m_filter->setData(entries);
    m_filter->updateCurrentFilter(entries.front().label);

    // Position 0 is "All", so the title reads "ALL ARTICLES". This also draws the first rows; the
    // month needs no selection, since a new feed starts with FILTER_ANY.
    categoryChosen(0);
}

void News::categoryChosen(int position)
{
    const NewsFilterCategoryVO& category = m_feed->categories()[position];
    m_feed->selectCategory(category.id);
    m_listTitle->setText(category.label.toUpper() + " ARTICLES");
    showRows();
    m_scroller->scrollTo(0);
}

void News::monthChosen(int position)
{
    const NewsFilterMonthVO& month = m_feed->months()[position];
    m_feed->selectMonth(month.id);
    m_filter->updateCurrentFilter(month.label);
    showRows();
}

void News::showRows()
{
    // These point into the stories that m_feed owns, and the row maker below keeps a copy of the
    // pointers, so it must not be called after the feed has gone.
    const std::vector<const NewsVO*> stories = m_feed->matchingStories();
    std::vector<double> heights(stories.size());
    std::ranges::transform(stories, heights.begin(),
                           [](const NewsVO* story) { return NewsRow::heightFor(*story); });
    m_rows->setRows(heights, [this, stories](int index) {
        return std::make_unique<NewsRow>(*stories[index], [this](int id) { openStory(id); });
    });
    m_scroller->setMinimumContentLength(m_rows->bottomEdge() + px(ROW_MARGIN));
}

void News::openStory(int id)
{
    if (const NewsVO* story = m_feed->findStory(id)) {
        // The story has to be stored before the event is raised: NewsArticle reads it from the
        // controller for its heading and its address.
        app().setSelectedNews(*story);
        raise("newsscreen_article");
    } else {
        alert().singleOption("Ooops", "Could not retrieve news story", Copy::OK);
    }
}

} // namespace velmora
