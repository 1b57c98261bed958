/*
 * Turns one news reply into stories and two filter lists, then picks stories by the selected
 * category and month. The lists are filled once, in the constructor; after that the two selections
 * alone change, and matchingStories() works its result out afresh at each call.
 */
#include "screens/news/NewsFeed.h"

#include "parsers/JsonValues.h"

#include <algorithm>

namespace velmora {

namespace {

NewsVO parseStory(const QJsonValue& story)
{
    return {.id = json::toWholeNumber(story["id"]),
            .date = json::toText(story["date"]),
            .category = json::toText(story["category"]),
            .month = json::toText(story["month"]),
            .briefTitle = json::toText(story["briefTitle"]),
            .title = json::toText(story["title"]),
            .copy = json::toText(story["copy"]),
            .img = json::toText(story["img"]),
            .icon = json::toText(story["icon"])};
}

std::vector<NewsFilterVO> parseFilters(const QJsonValue& list)
{
    std::vector<NewsFilterVO> filters = json::toList(list, [](const QJsonValue& entry) {
        return NewsFilterVO{json::toText(entry["id"]), json::toText(entry["label"]),
                            json::toWholeNumber(entry["count"])};
    });
    // The added entry keeps both lists from being empty and moves the server's entries up by one:
    // two months from the server give three positions, with the server's first at 1.
    filters.insert(filters.begin(), NewsFilterVO{NewsFeed::FILTER_ANY, "All"});
    return filters;
}

bool matches(const QString& value, const QString& selection)
{
    return selection == NewsFeed::FILTER_ANY || value == selection;
}

} // namespace

NewsFeed::NewsFeed(const QJsonObject& news)
    : m_stories(json::toList(news["stories"], parseStory))
    , m_categories(parseFilters(news["filter_category"]))
    , m_months(parseFilters(news["filter_month"]))
{}

std::vector<const NewsVO*> NewsFeed::matchingStories() const
{
    // The result points into m_stories, so it lasts no longer than the feed. It is empty if no
    // story passes both tests.
    std::vector<const NewsVO*> matching;
    for (const NewsVO& story : m_stories) {
        if (matches(story.category, m_category) && matches(story.month, m_month))
            matching.push_back(&story);
    }
    return matching;
}

const NewsVO* NewsFeed::findStory(int id) const
{
    const auto story = std::ranges::find(m_stories, id, &NewsVO::id);
    return story == m_stories.end() ? nullptr : &*story;
}

} // namespace velmora
