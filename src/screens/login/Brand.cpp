/*
 * Chooses a path by the number of brands the user has: none brings up a warning, one is taken at
 * once, several open a menu. The single brand and a tapped row both end in `setBrand`, which
 * stores the id, asks the server about campaign centre access and leaves the screen when the
 * answer is in.
 */
#include "screens/login/Brand.h"

#include "constants/Copy.h"
#include "parsers/JsonValues.h"
#include "platform/kit/ScrollContainer.h"
#include "platform/text/TextField.h"
#include "screens/login/BrandMenuItem.h"
#include "screens/login/LogoHeader.h"
#include "services/ApiService.h"
#include "ui/Design.h"
#include "ui/QuadButton.h"
#include "utils/ExternalLink.h"

namespace velmora {

namespace {

constexpr int MARGIN = Config::DEFAULT_PADDING;
constexpr int BOTTOM_MARGIN = 50;
constexpr int BUTTON_HEIGHT = 125;
constexpr int TITLE_HEIGHT = 200;
constexpr int ROW_HEIGHT = 200;
constexpr int ROW_GAP = 50;
constexpr QRgb LIST_TINT = 0x597DDA;
constexpr double LIST_TINT_OPACITY = 0.2;

// ENABLE_ALL_BRANDS widens the menu only. Whether a menu appears at all depends in `build` on the
// user's own ids, so a user with one brand goes straight on even then.
bool isOffered(const BrandLook& brand, const UserVO& user)
{
    return Config::settings().ENABLE_ALL_BRANDS || std::ranges::count(user.brandID, brand.id) > 0;
}

} // namespace

Brand::Brand()
    : BaseScreen("brandscreen_logout")
{}

void Brand::build()
{
    const std::vector<int>& ids = user().brandID;
    if (ids.empty()) {
        alert().doubleOption(
            Copy::WARNING, Copy::NO_BRAND_ASSIGNED, Copy::LOGOUT, Copy::CONTACT_US, [this] { logout(); },
            [this] { contact(); });
    } else if (ids.size() == 1) {
        setBrand(ids.front());
    } else {
        buildMenu();
    }
}

void Brand::buildMenu()
{
    view().add<Quad>(width(), height(), Config::DEFAULT_WHITE);
    // Header and button come first because their edges bound the list and its two dividers.
    const auto& header = view().add<LogoHeader>();
    const auto& button = view().addAt<QuadButton>(
        0, height() - px(BOTTOM_MARGIN) - px(BUTTON_HEIGHT), width(), px(BUTTON_HEIGHT),
        Config::DEFAULT_WHITE,
        textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, Config::DEFAULT_MEDIUM_GREY), "LOG OUT",
        [this] { logout(); });

    const int divider = px(Config::DEFAULT_THICK_LINE);
    for (const double top : {header.bottomEdge(), button.y() - divider})
        view().addAt<Quad>(0, top, width(), divider, Config::DEFAULT_LIGHT_GREY);
    addList({QPointF(0, header.bottomEdge() + divider), QPointF(width(), button.y() - divider)});
}

void Brand::addList(const QRectF& area)
{
    view().addAt<Quad>(0, area.top(), area.width(), area.height(), LIST_TINT).setOpacity(LIST_TINT_OPACITY);
    auto& list = view().addAt<ScrollContainer>(0, area.top(), area.width(), area.height(),
                                               ScrollContainer::ScrollBar::Always);
    const int rowWidth = stageWidth() - 2 * px(MARGIN);
    // Part of the scrolled content, so the title moves away with the rows.
    list.content().addAt<TextField>(
        px(MARGIN), 0, rowWidth, px(TITLE_HEIGHT), "SELECT BRAND",
        textFormat(Font::Regular, Config::DEFAULT_FONT_LARGE, Config::QEL_BLUE, ALIGN_LEFT));

    int top = px(TITLE_HEIGHT);
    // Rows follow the order of BRANDS, not of the user's ids, and an id without an entry there
    // gets no row.
    for (const BrandLook& brand : BRANDS) {
        if (!isOffered(brand, user()))
            continue;
        list.content().addAt<BrandMenuItem>(px(MARGIN), top, rowWidth, px(ROW_HEIGHT), brand,
                                            [this, id = brand.id] { setBrand(id); });
        // Moves on only after a row was added, so a skipped brand leaves no hole. At one pixel per
        // design unit the rows start at 200, 450 and 700.
        top += px(ROW_HEIGHT) + px(ROW_GAP);
    }
    // `top` includes the gap after the last row, which leaves space below it at the end of the
    // scroll.
    list.setMinimumContentLength(top);
}

void Brand::contact()
{
    openMailLink(Config::settings().EMAIL_APP_REPORT, "VELMORA App Support");
    logout();
}

void Brand::setBrand(int id)
{
    // A tap during a running request must not change the selected brand, or the access flag on its
    // way would belong to another one.
    if (isBusy())
        return;
    app().setSelectedBrandID(id);
    request<ApiService>(
        [id](ApiService& client) { client.getGameCampaignCenterAccess(user().token, user().id, id); },
        [this](const ApiEvent& outcome) {
            // Stored before the event is raised, so that whatever reacts to it finds the flag in
            // place.
            app().setHasCampaignCenterAccess(json::toFlag(outcome.response().value("hasAccess")));
            raise("brandscreen_selected");
        });
}

} // namespace velmora
