/*
 * Checks the Home screen from entry to exit: where its tiles lead, how alerts are fetched, shown
 * and marked as read, and when the device registers for push messages. Entering Home sends the
 * request for alerts, so a test has to prepare the server's reply, the configuration and its
 * listeners before it enters. A failed request ends in a sign-out, after which the token must be
 * restored for the next round.
 */
#include "events/ApiEvent.h"
#include "events/ContentOverlayEvent.h"
#include "journeys/SignInJourney.h"
#include "platform/text/TextField.h"
#include "support/Json.h"

namespace velmora {
namespace {

class HomeScreen : public SignInJourney
{
protected:
    // Authorised before a test signs in, as several tests count the registrations that Home sets
    // off.
    HomeScreen() { push.state = PushService::Authorisation::Authorised; }

    // A failed assertion in here leaves only this helper, and the calling test carries on.
    void enterHome()
    {
        show(Screen::HOME);
        ASSERT_TRUE(arrivesHome());
        advance(0.5);
    }

    // The reply must be in place before Home is shown, since the request goes out on entry.
    void replyWithAlerts(const QByteArray& members)
    {
        server.inject(Endpoint::GetNotificationsAndMessages,
                      {.reply = standin::Reply::success(jsonObject(members))});
    }

    // Copies the configuration, changes the one text that the member pointer selects and hands the
    // whole copy back. There must already be a configuration to copy.
    void changeConfig(QString AppConfigVO::*member, const QString& value)
    {
        AppConfigVO config = *app().getAppConfig();
        config.*member = value;
        app().setAppConfig(config);
    }

    // Throws if the text is not on the stage, so a missing tile ends the test instead of yielding
    // a made-up point.
    [[nodiscard]] QPointF centreOf(const QString& text)
    {
        return findText(stage().content(), text).value().center();
    }
};

TEST_F(HomeScreen, EachTileLeadsToItsSection)
{
    const std::pair<QString, QString> tiles[] = {{"PERFORM", Screen::CLAIM_SALE},
                                                 {"LEARN", Screen::LEARNING},
                                                 {"PLAY", Screen::PLAY_RUSH_HOUR},
                                                 {"ENGAGE", Screen::NEWS},
                                                 {"NPS", Screen::NPS}};
    startSignedIn();
    for (const auto& [tile, section] : tiles) {
        // The tap at the end of each round leaves Home, so every tile needs a fresh entry.
        enterHome();
        screenshot("home");
        tap(tile);
        EXPECT_EQ(screen(), section);
    }

    // For this account there is no NPS tile, and PERFORM opens a different screen than before.
    startSignedIn(MORGAN);
    enterHome();
    EXPECT_FALSE(shows("NPS"));
    tap("PERFORM");
    EXPECT_EQ(screen(), Screen::PERFORM);
}

TEST_F(HomeScreen, OnlyATouchThatBeginsAndEndsOnATileLeavesIt)
{
    startSignedIn(ALEX, {.kind = RuntimeKind::Android});
    enterHome();
    const QPointF learn = centreOf("LEARN");
    // The badge lies midway between LEARN and PLAY, so its centre is worked out from those two
    // labels.
    const QPointF badge = (learn + centreOf("PLAY")) / 2;
    fingers().pressKey(Qt::Key_Escape);
    chooseInDrawer("HOME");
    fingers().tap(badge + QPointF(20, -20));
    // Begins on one tile and ends on another, which opens neither.
    fingers().drag(learn, centreOf("ENGAGE"));
    EXPECT_EQ(screen(), Screen::HOME);
    // A single request shows that none of these actions entered Home anew, not even choosing HOME
    // in the drawer.
    EXPECT_EQ(server.requests(Endpoint::GetNotificationsAndMessages).size(), 1);

    fingers().press(badge + QPointF(15, -65)); // on the ring's inside, above the badge
    // The finger may stray off the tile in between, as long as it is released over the tile where
    // it began.
    fingers().move({10, 10});
    fingers().release(learn + QPointF(90, 0));
    EXPECT_EQ(screen(), Screen::LEARNING);
}

TEST_F(HomeScreen, CopesWithALongNameAndABrandWithoutABadge)
{
    startSignedIn(ALEX, {}, 5);
    UserVO user = *app().getUser();
    user.firstname = "Maximiliane-Alexandrina";
    app().setUser(user);
    replyWithAlerts("{'messages': [{'id': 1}]}");
    enterHome();
    screenshot("home-long-name");

    const auto fields = app().getScreenNavigator()->activeScreen()->findChildren<DisplayObject*>();
    // Finds the greeting by its first letters, which are in capitals although the name was not.
    const auto greeting = std::ranges::find_if(fields, [](DisplayObject* object) {
        const auto* field = dynamic_cast<TextField*>(object);
        return field && field->text().startsWith("HI MAX");
    });
    ASSERT_NE(greeting, fields.end());
    // The predicate matched nothing but a TextField, so a static cast is enough here.
    const auto& field = static_cast<TextField&>(**greeting);
    EXPECT_LE(field.textSize().height(), field.height());
    EXPECT_LT(field.x() + field.textSize().width(), 357);
    // With no badge for this brand, the spot where it would be is plain white.
    EXPECT_EQ(pixel((centreOf("LEARN") + centreOf("PLAY")) / 2), 0xFFFFFF);
}

TEST_F(HomeScreen, AlertsAreNewUntilTheOverlayHasClosedOverThem)
{
    startSignedIn();
    AppConfigVO config = *app().getAppConfig();
    // The leading zero is lost when this colour becomes markup: 0x035642 appears as #35642 in the
    // expected copy below.
    config.generalMessagePopupMainColour = 0x035642;
    config.generalMessagePopupSecondaryColour = 0xAA0000;
    config.generalMessagePopupNewColour = 0xBB0000;
    app().setAppConfig(config);
    // Message 7 counts as read from the start, so of the two alerts below only message 8 is new.
    app().saveMessagesRead({{7}});
    Lifetime owner;
    ContentOverlayEvent::Data content;
    // Must listen before Home is entered, because the content is already sent on entry, ahead of
    // the tap that opens the overlay.
    app().getEventController().addEventListener<ContentOverlayEvent>(
        ContentOverlayEvent::SET_CONTENT, owner,
        [&](const ContentOverlayEvent& event) { content = event.data; });

    replyWithAlerts("{'duration': '(Week)', 'messages': [{'id': 8, 'date': 'Mon', 'subject': 'A', 'content': "
                    "'<b>a</b>'}, {'id': 7, 'date': 'Sun', 'subject': 'B', 'content': 'b'}]}");
    enterHome();
    const QString copy =
        "<font color='#35642'>Mon</font>  A\n\n<b>a</b>\n\n\n<font color='#35642'>Sun</font>  B\n\nb";
    EXPECT_EQ(content.title, "ALERTS <font color='#aa0000'>(Week)</font>");
    EXPECT_EQ(content.copy, "<font color='#bb0000'>New!</font>\n" + copy);
    EXPECT_TRUE(shows("1"));

    tap("New\nAlerts");
    advance(0.5);
    EXPECT_TRUE(shows("ALERTS (Week)"));
    // Opening the overlay marks nothing yet. Message 8 joins the list once the overlay has closed,
    // and then the count falls from 1 to 0 and the New! line goes.
    EXPECT_EQ(app().loadMessagesRead()->readMessageID, std::vector{7});
    tapObject("closeOverlay");
    advance(1);
    EXPECT_EQ(content.copy, copy);
    EXPECT_TRUE(shows("0"));
    EXPECT_EQ(app().loadMessagesRead()->readMessageID, (std::vector{7, 8}));
    EXPECT_EQ(push.registrations, 1);
}

TEST_F(HomeScreen, AFailedAlertsRequestSignsOutAndAnEmptyListShowsNoBox)
{
    startSignedIn();
    server.expireTokens();
    show(Screen::HOME);
    EXPECT_EQ(awaitAlert(), EXPIRED);
    tap("OK");
    expectSignedOut(ALEX);

    // The failure above signed the user out, so each further round needs the token back before
    // Home can be shown.
    restoreToken(ALEX);
    timeOut(Endpoint::GetNotificationsAndMessages, [&] { show(Screen::HOME); });
    EXPECT_EQ(awaitAlert(), TIMED_OUT);
    tap("OK");
    expectSignedOut(ALEX);

    restoreToken(ALEX);
    server.failWith(Endpoint::GetNotificationsAndMessages, "Closed today");
    show(Screen::HOME);
    EXPECT_EQ(awaitAlert(), "Request Failed / Closed today / OK / Report");
    tap("Report");
    expectSignedOut(ALEX);
    ASSERT_TRUE(waitUntil([&] { return launcher.mails.size() == 1; }));
    // The mail's first attachment is the one file in the sandbox that holds the server's message.
    EXPECT_EQ(sandbox.filesContaining("Closed today"), QStringList{launcher.mails[0].attachments.at(0).path});
    // Three failed requests have not registered the device; that waits for a successful reply.
    EXPECT_EQ(push.registrations, 0);

    restoreToken(ALEX);
    // An empty list is still a success: the device registers, but no alerts box appears.
    replyWithAlerts("{'messages': []}");
    show(Screen::HOME);
    ASSERT_TRUE(waitUntil([&] { return push.registrations == 1; }));
    EXPECT_FALSE(shows("New\nAlerts"));
}

TEST_F(HomeScreen, ThePlayerIdIsPostedOnceWithoutDisturbingAnotherScreensRequest)
{
    startSignedIn();
    enterHome();
    // An empty ID is not posted, and the entries that follow do not post it either.
    push.completeRegistration("");
    enterHome();
    enterHome();
    chooseInDrawer("SWITCH BRAND");
    // Held, so that the brand's own request is still open while the player ID is posted.
    server.inject(Endpoint::GetCampaignCenterAccess,
                  {.reply = standin::Reply::failure("Its own answer"), .held = true});
    tapObject("brand2");
    ASSERT_TRUE(receives(Endpoint::GetCampaignCenterAccess));

    Lifetime owner;
    bool posted = false;
    // The brand's request is held and will fail, so the success heard here is that of the post.
    app().getEventController().addEventListener(ApiEvent::REQUEST_SUCCESS, owner, [&] { posted = true; });
    push.completeRegistration("player-1");
    // The second ID must not be posted, as the count below shows.
    push.completeRegistration("player-2");
    ASSERT_TRUE(waitUntil([&] { return posted; }));
    // The post's success must neither leave this screen nor take down the spinner of the request
    // still open.
    EXPECT_EQ(screen(), Screen::BRAND);
    EXPECT_EQ(dialog(), "spinner");
    server.release(Endpoint::GetCampaignCenterAccess);
    ASSERT_EQ(awaitAlert(), "Request Failed / Its own answer / OK / Report");

    const auto posts = server.requests(Endpoint::SubmitPushNotificationId);
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(posts[0].json()["pushNotificationID"], "player-1");

    tap("OK");
    signIn(MORGAN);
    // Waits for the second request, so that the last tags sent are those of the new user.
    ASSERT_TRUE(receives(Endpoint::GetCampaignCenterAccess, 2));
    EXPECT_EQ(push.sentTags.back().value("email"), MORGAN.email);
}

TEST_F(HomeScreen, TheFirstEntryDropsTheScreensOfAGameThatIsNotNamed)
{
    // A name counts only as it is written.
    for (const QString misnamed : {"bingo", "Slot_Machine", "slot_machine "}) {
        SCOPED_TRACE(misnamed.toStdString());
        // Signs in anew for each name, because it is the first entry that drops the screens.
        startSignedIn();
        changeConfig(&AppConfigVO::gameTypeNPS, misnamed);
        enterHome();
        for (const QString id : {Screen::GAME_SLOT_MACHINE, Screen::GAME_SLOT_MACHINE_COMPLETE,
                                 Screen::GAME_SLOT_MACHINE_SUBMIT}) {
            // Showing a screen that has been dropped leaves the user on Home.
            show(id);
            EXPECT_EQ(screen(), Screen::HOME);
        }
    }
    const ScreenNavigator& navigator = *app().getScreenNavigator();
    EXPECT_TRUE(shows("New\nAlerts"));
    EXPECT_TRUE(navigator.hasScreen(Screen::PLAY_SPIN_TO_WIN));

    // This is a later entry, so a wrong name for the other game drops nothing any more.
    changeConfig(&AppConfigVO::gameTypeVelmora, "bingo");
    enterHome();
    EXPECT_TRUE(navigator.hasScreen(Screen::GAME_LANE_SWITCH));
}

TEST_F(HomeScreen, LeavingItStopsEverythingOnTheClock)
{
    startSignedIn();
    enterHome();
    Lifetime owner;
    // Due after 1 second, while the test moves the clock on by 2. The owner is still alive then,
    // so only the purge on leaving Home can keep the call from failing the test.
    clock.delayCall(owner, 1, [] { ADD_FAILURE() << "The call was not purged"; });
    show(Screen::BRAND);
    advance(2);
}

} // namespace
} // namespace velmora
