#pragma once

#include "vos/NewsFilterVO.h"
#include "vos/NewsVO.h"

#include <QJsonObject>

#include <vector>

namespace velmora {

/// The stories of one reply, and the category and month to which the user has narrowed them.
class NewsFeed
{
public:
    /// The category or month that matches every story.
    static constexpr QLatin1String FILTER_ANY{"any"};

    /// Takes the reply's `news` object. A list that it lacks is empty.
    explicit NewsFeed(const QJsonObject& news);

    /// Both begin with "All".
    [[nodiscard]] const std::vector<NewsFilterCategoryVO>& categories() const { return m_categories; }
    [[nodiscard]] const std::vector<NewsFilterMonthVO>& months() const { return m_months; }

    void selectCategory(const QString& id) { m_category = id; }
    void selectMonth(const QString& id) { m_month = id; }

    /// The stories that match both selections, in the server's order.
    [[nodiscard]] std::vector<const NewsVO*> matchingStories() const;

    /// The first story with this id, matching or not; null if there is none.
    [[nodiscard]] const NewsVO* findStory(int id) const;

private:
    std::vector<NewsVO> m_stories;
    std::vector<NewsFilterCategoryVO> m_categories;
    std::vector<NewsFilterMonthVO> m_months;
    QString m_category = FILTER_ANY;
    QString m_month = FILTER_ANY;
};

} // namespace velmora
