/*
 * Fills the drawer with a close cross and the menu rows, and turns a tap into a navigation event.
 * `rebuildUI` redraws the contents on attachment and on a brand change, and `addRows` picks the
 * rows that suit the signed-in user. The cross and the rows lead to `choose`, which closes the
 * drawer first and dispatches the event after it has closed, with `m_poll` as the lifetime of that
 * wait.
 */
#include "screens/SubMenu.h"

#include "events/NavigationEvent.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/kit/Drawers.h"
#include "screens/DrawerPoll.h"
#include "screens/SubMenuItem.h"
#include "ui/Design.h"
#include "ui/QuadButton.h"

namespace velmora {

namespace {

constexpr int MARGIN = 50;
constexpr int CROSS_HEIGHT = 85;
constexpr int ROW_HEIGHT = 120;
// `ROWS` has groups 0 to 2, so two gaps separate them. A further group needs this raised too, or
// the last rows run past the bottom.
constexpr int GAP_COUNT = 2;

struct Row {
    int group;
    const char* label;
    const char* icon;
    QLatin1String event;
    // Null shows the row to everyone; otherwise the test is run again at each rebuild.
    bool (*isShownTo)(const UserVO&) = nullptr;
};

constexpr Row ROWS[] = {
    {0, "HOME", "iconHome0000", NavigationEvent::DRAWER_SUB_MENU_HOME},
    {0, "PERFORM", "iconPerform0000", NavigationEvent::DRAWER_SUB_MENU_PERFORM},
    {0, "LEARN", "iconLearn0000", NavigationEvent::DRAWER_SUB_MENU_LEARN},
    {0, "PLAY", "iconPlay0000", NavigationEvent::DRAWER_SUB_MENU_PLAY},
    {0, "ENGAGE", "iconEngage0000", NavigationEvent::DRAWER_SUB_MENU_ENGAGE},
    {0, "NPS", "iconNps0000", NavigationEvent::DRAWER_SUB_MENU_NPS,
     [](const UserVO& user) { return user.enableNPS; }},
    {1, "REWARDS", "iconRewards0000", NavigationEvent::DRAWER_SUB_MENU_REWARDS},
    {1, "IMPORTANT INFORMATION", "iconInformation0000", NavigationEvent::DRAWER_SUB_MENU_INFORMATION},
    {2, "MY PROFILE", "iconProfile0000", NavigationEvent::DRAWER_SUB_MENU_PROFILE},
    {2, "CONTACT US", "iconContact0000", NavigationEvent::DRAWER_SUB_MENU_CONTACT},
    {2, "SWITCH BRAND", "iconSwitch0000", NavigationEvent::DRAWER_SUB_MENU_SWITCH_BRAND,
     [](const UserVO& user) { return user.brandID.size() > 1; }},
    {2, "LOG OUT", "log_out0000", NavigationEvent::DRAWER_SUB_MENU_LOGOUT},
};

} // namespace

SubMenu::SubMenu()
{
    setWidth(stageWidth() * 3 / 4);
    events().addEventListener(NavigationEvent::BRAND_CHANGED, lifetime(), [this] { rebuildUI(); });
}

void SubMenu::rebuildUI()
{
    garbageCollect();
    init();
    view().add<Quad>(width(), height(), Config::DEFAULT_WHITE);

    auto& cross = view()
                      .add<Image>(spriteFrame("cross0000"), appConfig().generalMainColour)
                      .scaleToHeight(px(CROSS_HEIGHT));
    cross.moveTo(width() - px(MARGIN) - cross.width(), notchOffset() + px(MARGIN));
    // An invisible button over the drawn cross takes the tap. Its empty event makes `choose` close
    // the drawer without dispatching.
    auto& close = view().addAt<QuadButton>(cross.x(), cross.y(), cross.width(), cross.height(), 0,
                                           TextFormat(), "", [this] { choose({}); });
    close.setOpacity(0);
    close.setObjectName("closeMenu");

    addRows(int(cross.bottomEdge()) + px(MARGIN));
}

void SubMenu::addRows(int top)
{
    std::vector<Row> rows;
    std::copy_if(std::begin(ROWS), std::end(ROWS), std::back_inserter(rows),
                 [](const Row& row) { return !row.isShownTo || row.isShownTo(user()); });

    // The height that the rows leave over is split between the gaps. With a height of 2000, a top
    // of 200 and 12 rows of 120 pixels, a gap is (2000 - 200 - 1440) / 2 = 180; group 1 shifts by
    // 180 and group 2 by 360, so the last row ends at 2000. Hidden rows widen the gaps.
    const int gap = (int(height()) - top - int(rows.size()) * px(ROW_HEIGHT)) / GAP_COUNT;
    for (const Row& row : rows) {
        // The callback copies the event, because `rows` is gone by the time a row is tapped.
        view().addAt<SubMenuItem>(
            0, top + row.group * gap, int(width()), px(ROW_HEIGHT), row.label, row.icon,
            [this, event = row.event] { choose(event); },
            row.event == NavigationEvent::DRAWER_SUB_MENU_LOGOUT);
        top += px(ROW_HEIGHT);
    }
}

void SubMenu::choose(const QString& drawerEvent)
{
    // Ends the wait of an earlier choice, so that of two quick choices the later one counts.
    m_poll.end();
    app().getDrawerRef()->closeDrawers(); // not a toggle: a second finger may choose while it closes
    if (!drawerEvent.isEmpty())
        whenRightDrawerHasClosed(m_poll,
                                 [drawerEvent] { events().dispatchEvent(NavigationEvent(drawerEvent)); });
}

} // namespace velmora
