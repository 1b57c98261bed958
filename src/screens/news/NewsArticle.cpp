/*
 * Shows the story that News::openStory() left in the controller, with its brief title in the
 * heading and its id in the page address.
 */
#include "screens/news/NewsArticle.h"

#include "screens/PageAddress.h"
#include "ui/Design.h"
#include "ui/HeaderMenus.h"

namespace velmora {

namespace {

NewsVO selectedNews()
{
    // If no story has been selected, a default NewsVO stands in, so the heading and the address
    // can still be put together, from its default title and id.
    return AppController::getInstance().getSelectedNews().value_or(NewsVO());
}

} // namespace

NewsArticle::NewsArticle()
    : BaseNewsArticle("newsarticlescreen_logout")
{}

NewsArticle::Layout NewsArticle::preBuild()
{
    return layoutWith<NewsArticleHeaderMenu>("ENGAGE", selectedNews().briefTitle);
}

QString NewsArticle::url() const
{
    return pageAddress(appConfig().generalEngageLink, {{"key", appConfig().engageAPIKey},
                                                       {"token", user().token},
                                                       {"userId", user().id},
                                                       {"jobRoleId", user().jobRoleID},
                                                       {"brandId", app().getSelectedBrandID()},
                                                       {"newsId", selectedNews().id}});
}

void NewsArticle::backMenuBtnTriggered()
{
    raise("newsarticlescreen_back");
}

} // namespace velmora
