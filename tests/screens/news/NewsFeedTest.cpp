/*
 * Feeds small JSON documents to a news feed and checks its filtering, its lookup by id and its
 * handling of bad lists.
 */
#include "screens/news/NewsFeed.h"

#include "support/Json.h"
#include "support/Printers.h"

namespace velmora {
namespace {

TEST(NewsFeed, ShowsTheStoriesThatMatchBothSelectionsInTheOrderSent)
{
    NewsFeed feed(jsonObject(R"({'stories': [{'id': 9, 'category': 1, 'month': 'jan'},
                                             {'id': '4', 'category': '1', 'month': 2},
                                             {'id': 7, 'category': 'any', 'month': 'jan'}]})"));
    // Numbers and strings compare alike as text: category 1 and '1' both match "1", but "01" and
    // "Jan" match nothing. As a selection "any" lets every story through; as a story's own
    // category it is a plain value, so story 7 is missing under "1".
    const struct {
        QString category;
        QString month;
        std::vector<int> ids;
    } cases[] = {
        {"any", "any", {9, 4, 7}}, {"1", "any", {9, 4}}, {"any", "jan", {9, 7}},
        {"1", "2", {4}},           {"1", "Jan", {}},     {"01", "any", {}},
    };
    for (const auto& [category, month, expected] : cases) {
        feed.selectCategory(category);
        feed.selectMonth(month);
        std::vector<int> ids;
        for (const NewsVO* story : feed.matchingStories())
            ids.push_back(story->id);
        EXPECT_EQ(ids, expected) << (category + ", " + month).toStdString();
    }
}

TEST(NewsFeed, FindsTheFirstStoryWithAnIdEvenIfItIsFilteredOut)
{
    NewsFeed feed(jsonObject(R"({'stories': [{'id': 5, 'category': 1, 'briefTitle': 'First'},
                                             {'id': 5, 'category': 2, 'briefTitle': 'Second'}]})"));
    // The filter hides the first story, yet the lookup returns it and not its visible twin.
    feed.selectCategory("2");
    EXPECT_EQ(feed.findStory(5)->briefTitle, "First");
    EXPECT_EQ(feed.findStory(6), nullptr);
}

TEST(NewsFeed, AListThatIsMissingOrNoListIsEmpty)
{
    // Neither filter has a usable list here, yet both still offer the "All" entry.
    const NewsFeed feed(jsonObject("{'stories': 'none', 'filter_month': {'id': 'jan'}}"));
    EXPECT_TRUE(feed.matchingStories().empty());
    for (const auto& filters : {feed.categories(), feed.months()}) {
        ASSERT_EQ(filters.size(), 1);
        EXPECT_EQ(filters[0].label, "All");
    }
}

} // namespace
} // namespace velmora
