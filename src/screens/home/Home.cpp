/*
 * Lays the screen out from top to bottom, each part starting from the bottom edge of the one
 * before, and then asks the server for the user's messages. The answer is kept in members, turned
 * into overlay content and counted on the alerts box, which stays hidden until then. Tapping the
 * box opens the overlay; when that closes, the new messages are recorded as read and the content
 * is made again. The wait for the push ids runs apart from this and has a lifetime of its own.
 */
#include "screens/home/Home.h"

#include "events/ContentOverlayEvent.h"
#include "events/NavigationEvent.h"
#include "parsers/DataParser.h"
#include "parsers/JsonValues.h"
#include "platform/core/FrameClock.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/kit/Drawers.h"
#include "platform/text/TextField.h"
#include "screens/SubMenu.h"
#include "screens/home/AlertsText.h"
#include "screens/home/BadgeRing.h"
#include "screens/home/HomeAlert.h"
#include "screens/home/HomeButton.h"
#include "services/ApiService.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr int MARGIN = Config::DEFAULT_PADDING;
constexpr int SPACING = 40;
// Room for the two lines of the greeting. The alerts box beside it takes the same height.
constexpr int GREETING_HEIGHT = 2 * Config::DEFAULT_TITLE_HEIGHT;
constexpr int GREETING_CLEARANCE = 20;
constexpr int ALERTS_BOX_WIDTH = 325;
constexpr int TILE_HEIGHT = 250;
constexpr int WIDE_TILE_HEIGHT = 175;

struct Tile {
    const char* title;
    const char* icon;
    HomeButton::Corner corner;
    QString event;
};

// Shared by the greeting and the alerts box, so that the text stops short of the box wherever the
// stage width puts it.
int alertsBoxLeft()
{
    return stageWidth() - px(SPACING) - px(ALERTS_BOX_WIDTH);
}

} // namespace

Home::Home()
    : SectionScreen({}, "homescreen_logout")
{}

void Home::build()
{
    awaitPlayerID();
    events().dispatchEvent(
        NavigationEvent(NavigationEvent::CLEAR_GAME_SCREEN,
                        {.newgame = {appConfig().gameTypeVelmora, appConfig().gameTypeNPS}}));

    buildFrame({});
    // Reads from the inside out: the greeting's bottom plus a spacing is the banner's top, and the
    // banner's bottom plus a margin is the top of the tiles.
    addTiles(addBanner(addGreeting(body().top()) + px(SPACING)) + px(MARGIN));
    addAlertsBox(body().top());

    listen(ContentOverlayEvent::HIDE, [this] { overlayClosed(); });
    app().getDrawerRef()->setRightDrawer(*app().getDrawerSubMenuScreen());
    // Comes after the alerts box is built, because the answer is shown through `m_messagesBtn`.
    requestMessages();
}

// Drops what belongs to one visit. `m_untilPlayerID` is left running on purpose, as its listener
// has to survive the change of screen.
void Home::garbageCollect()
{
    SectionScreen::garbageCollect();
    m_currentMessages.clear();
    m_newMessageIdList.clear();
    FrameClock::current().purge();
}

double Home::addGreeting(double top)
{
    const TextFormat format = textFormat(Font::Regular, Config::DEFAULT_FONT_LARGE,
                                         appConfig().generalTopBarPrimaryColour, ALIGN_TOP_LEFT);
    return view()
        .addAt<TextField>(px(MARGIN), top, alertsBoxLeft() - px(GREETING_CLEARANCE) - px(MARGIN),
                          px(GREETING_HEIGHT), "HI " + user().firstname.toUpper() + "!\nLET'S GET STARTED",
                          format, TextField::Overflow::Shrink)
        .bottomEdge();
}

double Home::addBanner(double top)
{
    // Gives the bottom of the line, so that the picture can be placed directly against it.
    const auto addLine = [this](double y, int weight) {
        return view()
            .addAt<Quad>(0, y, width(), px(weight), appConfig().generalTopBarPrimaryColour)
            .bottomEdge();
    };
    auto& banner = view().addAt<Image>(0, addLine(top, Config::DEFAULT_THICK_LINE),
                                       brandPicture(appConfig().homeBackground.filename));
    // The picture's height follows from its scaling, so its bottom edge is known only after
    // `scaleToWidth`.
    return addLine(banner.scaleToWidth(width()).bottomEdge(), Config::DEFAULT_THIN_LINE);
}

void Home::addTiles(double top)
{
    const Tile tiles[] = {
        {"PERFORM", "iconPerform0000", HomeButton::TOP_LEFT, performEvent("homescreen_perform")},
        {"LEARN", "iconLearn0000", HomeButton::TOP_RIGHT, "homescreen_learn"},
        {"PLAY", "iconPlay0000", HomeButton::BOTTOM_LEFT, "homescreen_playselection"},
        {"ENGAGE", "iconEngage0000", HomeButton::BOTTOM_RIGHT, "homescreen_news"},
    };
    const int left = px(MARGIN);
    const int gap = px(SPACING);
    // Two tiles, the gap and both side margins share the stage width. With 1000 left after margins
    // and gap, a tile is 500 wide; an odd remainder is rounded down.
    const QSize size((stageWidth() - 2 * left - gap) / 2, px(TILE_HEIGHT));
    // The square between the inner corners of the four tiles. Its right and bottom edges are also
    // where the second column and row start, which holds for `QRectF`; the edges of a `QRect`
    // would lie one less.
    const QRectF crossing(left + size.width(), top + size.height(), gap, gap);

    for (const Tile& tile : tiles) {
        view().addAt<HomeButton>(HomeButton::isRight(tile.corner) ? crossing.right() : left,
                                 HomeButton::isBottom(tile.corner) ? crossing.bottom() : top, size.width(),
                                 size.height(), tile.title, tile.icon, tile.corner, raising(tile.event));
    }
    // One gap below the second row, and as wide as both columns with the gap between them.
    if (user().enableNPS) {
        view().addAt<HomeWideButton>(left, crossing.bottom() + size.height() + gap, 2 * size.width() + gap,
                                     px(WIDE_TILE_HEIGHT), "NPS", "iconNps0000", raising("homescreen_nps"));
    }
    // Must follow the tiles, since the ring lies over their inner corners and takes its colours
    // from what `view()` already shows.
    view().add<BadgeRing>(view(), crossing, app().getSelectedBrandID());
}

void Home::addAlertsBox(double top)
{
    m_messagesBtn = &view().addAt<HomeAlert>(alertsBoxLeft(), top, px(ALERTS_BOX_WIDTH), px(GREETING_HEIGHT),
                                             [this] { openOverlay(); });
    m_messagesBtn->setVisible(false);
}

void Home::requestMessages()
{
    const auto send = [](ApiService& client) {
        client.getNotificationsAndMessages(user().token, user().id, app().getSelectedBrandID());
    };
    // Messages and duration are stored before `showMessages` runs, because it reads them from the
    // members, and does so again when the overlay closes without another request.
    request<ApiService>(send, [this](const ApiEvent& outcome) {
        m_currentMessages = DataParser::parseMessages(outcome.response());
        m_currentMessagesDuration = json::toText(outcome.response().value("duration"));
        showMessages();
    });
}

void Home::showMessages()
{
    // Loads the read record afresh on each call; a missing one counts as empty. The text, the list
    // of new ids and the count on the box thus come from the same comparison.
    const AlertsText text(m_currentMessagesDuration, m_currentMessages,
                          app().loadMessagesRead().value_or(MessageReadVO()), appConfig());
    m_newMessageIdList = text.newMessageIdList;
    // Without messages the box stays hidden and the overlay gets no content, but the event below
    // is still sent.
    if (!m_currentMessages.empty()) {
        events().dispatchEvent(
            ContentOverlayEvent(ContentOverlayEvent::SET_CONTENT, {text.title, text.copy}));
        m_messagesBtn->setNumAlerts(int(m_newMessageIdList.size()));
        m_messagesBtn->fadeIn();
    }
    events().dispatchEvent(NavigationEvent(NavigationEvent::HOME_FIRST_ENTRY));
}

void Home::openOverlay()
{
    // The content was already set by `showMessages`, so nothing has to be passed along here.
    events().dispatchEvent(ContentOverlayEvent(ContentOverlayEvent::SHOW));
    dispatchEvent(NavigationEvent(NavigationEvent::TOGGLE_BOTTOM_DRAWER));
}

void Home::overlayClosed()
{
    MessageReadVO read = app().loadMessagesRead().value_or(MessageReadVO());
    // Closing the overlay is what marks messages as read. The new ids are added to those stored
    // earlier, so older ones are kept, and the record is saved before `showMessages` loads it
    // again.
    std::ranges::copy(m_newMessageIdList, std::back_inserter(read.readMessageID));
    app().saveMessagesRead(read);
    showMessages();
    m_messagesBtn->setNumAlerts(0);
}

// Ending the lifetime first removes the listener of an earlier visit, so coming back to this
// screen does not post the same ids twice. The handler ends it too, which makes the first event
// the last one heard, even if one of its ids is empty and nothing is posted.
void Home::awaitPlayerID()
{
    m_untilPlayerID.end();
    events().addEventListener<NavigationEvent>(
        NavigationEvent::ONE_SIGNAL_PLAYERID_RECIEVED, m_untilPlayerID, [this](const NavigationEvent& event) {
            m_untilPlayerID.end();
            const NavigationEvent::Data& ids = event.data;
            if (!ids.oneSignalID.isEmpty() && !ids.deviceID.isEmpty())
                ApiService().submitPushNotificationID(user().token, user().id, ids.oneSignalID, ids.deviceID);
        });
}

} // namespace velmora
