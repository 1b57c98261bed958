/*
 * Draws one story as a picture, a title and a date below each other, under a hotspot as large as
 * the row. The height depends on how far the title wraps, so makeTitle() lays the title out for
 * measuring as well as for display. Since heightFor() and the constructor both use it, the heights
 * given to the list agree with the rows built later.
 */
#include "screens/news/NewsRow.h"

#include "platform/display/Quad.h"
#include "platform/kit/ImageLoader.h"
#include "platform/text/TextField.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr int PADDING = Config::DEFAULT_PADDING;
constexpr int PICTURE_HEIGHT = 650;
constexpr int TITLE_GAP = 45;
constexpr int TALLEST_TITLE = 800;
constexpr int DATE_HEIGHT = 100;
constexpr int BADGE_HEIGHT = 90;
constexpr int BADGE_INSET = 20;

struct Badge {
    QLatin1String category;
    QRgb colour;
    int width;
    const char* label;
};

constexpr QLatin1String NEWS{"1"};
constexpr QLatin1String ANNOUNCEMENT{"2"};
constexpr QLatin1String CAMPAIGN{"3"};
constexpr QLatin1String DATA_UPDATE{"4"};
constexpr QLatin1String NPS{"5"};

// The badges are the app's own: they do not follow the labels that the server gives its categories.
constexpr Badge BADGES[] = {
    {NEWS, 0x04A9C5, 325, "VELMORA News"}, {ANNOUNCEMENT, 0xE4AF00, 400, "Announcements"},
    {CAMPAIGN, 0x035642, 325, "Campaign"}, {DATA_UPDATE, 0x000000, 425, "Corporate News"},
    {NPS, 0x981E32, 225, "NPS"},
};

class NewsArticleCategoryTab : public Quad
{
public:
    explicit NewsArticleCategoryTab(const Badge& badge)
        : Quad(px(badge.width), px(BADGE_HEIGHT), badge.colour)
    {
        // The text starts at the inset and runs to the right edge: a badge of 325 leaves it 325 -
        // 20 = 305 units, and a longer label shrinks to fit.
        addAt<TextField>(
            px(BADGE_INSET), 0, width() - px(BADGE_INSET), height(), badge.label,
            textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, Config::DEFAULT_WHITE, ALIGN_LEFT),
            TextField::Overflow::Shrink);
    }
};

class NewsReadMoreButton : public Hotspot
{
public:
    NewsReadMoreButton(QSizeF size, int storyID, std::function<void(int)> tapped)
        : Hotspot(size.width(), size.height())
    {
        // The id is captured by value, so a tap does not depend on the NewsVO still being there.
        onTap(*this, tapRule(*this), [storyID, tapped = std::move(tapped)] { tapped(storyID); });
    }
};

void addPicture(DisplayObject& row, const NewsVO& story)
{
    const QUrl address(Config::settings().BASE_ADMIN_URL + Config::NEWS_THUMB_IMAGES + story.img);
    auto& box = row.add<Quad>(row.width(), px(PICTURE_HEIGHT), Config::DEFAULT_MEDIUM_GREY);
    box.add<ImageLoader>(box.width(), box.height(), address, ImageLoader::Fit::Height);
    // On a small stage the scaled thickness can round down to 0; the lower bound keeps the line
    // one pixel thick.
    box.add<Quad>(box.width(), std::max(1, px(Config::DEFAULT_THIN_LINE)), appConfig().generalMainColour);

    // A category without an entry in BADGES gets no tab. Category "3" finds the entry of width
    // 325, whose tab starts that far from the right edge and so ends flush with it.
    if (const Badge* badge = std::ranges::find(BADGES, story.category, &Badge::category);
        badge != std::end(BADGES))
        box.addAt<NewsArticleCategoryTab>(box.width() - px(badge->width), 0, *badge);
}

std::unique_ptr<TextField> makeTitle(const NewsVO& story)
{
    auto title =
        std::make_unique<TextField>(stageWidth() - 2 * px(PADDING), px(TALLEST_TITLE), story.briefTitle,
                                    textFormat(Font::Regular, Config::DEFAULT_FONT_MEDIUM,
                                               appConfig().generalMainColour, ALIGN_TOP_LEFT));
    title->moveTo(px(PADDING), px(PICTURE_HEIGHT) + px(TITLE_GAP));
    // The field starts at its tallest and shrinks to a shorter text; a text that needs 800 or more
    // leaves it at 800. In design units a row is therefore at most 650 + 45 + 800 + 100 = 1595
    // high.
    if (title->textSize().height() < title->height())
        title->fitHeightToText();
    return title;
}

} // namespace

NewsRow::NewsRow(const NewsVO& story, std::function<void(int)> tapped)
    : DisplayObject(stageWidth(), heightFor(story))
{
    addPicture(*this, story);
    const TextField& title = addChild(makeTitle(story));
    addAt<TextField>(
        title.x(), title.bottomEdge(), title.width(), px(DATE_HEIGHT), story.date,
        textFormat(Font::Regular, Config::DEFAULT_FONT_MEDIUM, Config::DEFAULT_MEDIUM_GREY, ALIGN_LEFT));
    add<NewsReadMoreButton>(size(), story.id, std::move(tapped));
}

double NewsRow::heightFor(const NewsVO& story)
{
    // The date sits directly below the title, so its height completes the row. Whatever the
    // constructor adds below the title has to be counted here too.
    return makeTitle(story)->bottomEdge() + px(DATE_HEIGHT);
}

} // namespace velmora
