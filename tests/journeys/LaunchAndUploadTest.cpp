/*
 * Follows a play of either prize game from the hub's Play button to the server's acceptance of its
 * result. A launch spends a credit, its grant is stored before the game opens, and a stored play
 * is offered for upload at a later Play until an upload succeeds. The tests choose the order of
 * events by holding replies at the server and releasing them after a time-out, a sign-out or a
 * change of screen. Moving the app's clock on triggers time-outs at once, whereas the short real
 * waits give late replies the chance to do something they should not.
 */
#include "events/NavigationEvent.h"
#include "platform/kit/Drawers.h"
#include "platform/storage/Files.h"
#include "state/RequestLog.h"
#include "support/PlayTest.h"
#include "support/TraceRecorder.h"
#include "support/fakes/LimitedHttpClient.h"

#include <QDir>

namespace velmora {

namespace {

using standin::Delivery;
using testing::StartsWith;

const standin::Account& USER = standin::accounts::salesExecutive;
const Phone DESKTOP{.kind = RuntimeKind::Desktop};
// Its number differs from the plays granted in the tests, so a result that was overwritten or
// mixed up shows at once.
const GameResultVO EARLIER_PLAY{.gamePlayID = 77, .win = true, .score = 523, .time = 87};
// An alert is compared as its title, text and buttons, joined by slashes.
const QString OFFER =
    "Upload Score / Your previous game results have not yet been uploaded. Upload now? / Upload / Later";
const QString WAITING = "PLEASE WAIT...";
const QString TIMED_OUT = "Request Timed Out / Please check your internet connection and try again / OK";

class LaunchAndUpload : public PlayTest, public testing::WithParamInterface<PrizeGame>
{
protected:
    void tapPlay() { scrollAndTap(game.playLabel); }

    /// Taps where Play is, whatever lies above it.
    void tapPlayAgainAndAgain()
    {
        scrollTo(game.playLabel);
        // The point is found once, before the first tap, because the button's label changes while
        // Play waits.
        const QPointF play = findText(page(), game.playLabel)->center();
        for (int taps = 0; taps < 3; ++taps)
            fingers().tap(play);
    }

    /// The open dialog's kind, and an alert's texts.
    QString shownDialog()
    {
        const QString kind = dialog();
        return kind == "alert" ? kind + ": " + textsOf(*stage().topModal()).join(" / ") : kind;
    }

    // Needs a play already stored for this game, or Play would not make the offer.
    void startUpload()
    {
        openHub(game.hub);
        tapPlay();
        ASSERT_EQ(awaitAlert(), OFFER);
        tap("Upload");
        ASSERT_EQ(screen(), game.uploadScreen);
    }

    void grantPlay(int gamePlayID, bool held = false)
    {
        // Captures by value, because the server runs the edit after this method has returned.
        server.inject(game.launch,
                      {.edit = [=](QJsonObject& reply) { reply["gamePlayID"] = gamePlayID; }, .held = held});
    }

    /// Leaves the server holding the grant of play 73103 past the launch's time-out, whose alert is up, or
    /// holding `reply` in its place.
    void launchPastItsTimeOut(const Phone& phone = DESKTOP, std::optional<standin::Fault> reply = {})
    {
        startSignedIn(USER, phone);
        // With a play still stored, Play would offer its upload instead of launching.
        forgetStored();
        // Lets the tests count launches from zero in each round.
        server.clearRequests();
        openHub(game.hub);
        if (reply)
            server.inject(game.launch, *reply);
        else
            grantPlay(73103, true);
        tapPlay();
        ASSERT_TRUE(receives(game.launch));
        // Moves the clock on by exactly the configured time-out, with the launch still open at the
        // server.
        advance(app().getAppConfig()->timeout);
        ASSERT_EQ(awaitAlert(), TIMED_OUT);
    }

    /// The credits that the server took, once any launch still on its way has had time to arrive.
    int creditsSpent()
    {
        waitFor(std::chrono::milliseconds(100));
        return creditsAtStart - server.credits(USER, game.game);
    }

    // Saving no value clears what is stored, for the game under test only.
    void forgetStored()
    {
        if (game.game == VUDO_VORI.game)
            games().saveCurrentGameResultLaneSwitch(std::nullopt);
        else
            games().saveCurrentGameResultSlotMachine(std::nullopt);
    }

    const PrizeGame& game = GetParam();
    // The game that is not under test, for checking that its stored play is left alone.
    const PrizeGame& otherGame = game.game == VUDO_VORI.game ? RURI_ZU_VAD : VUDO_VORI;
    // Read before the test's body runs, and after game, which is declared first and so initialised
    // first. Tests that set the credits themselves cannot measure against it.
    const int creditsAtStart = server.credits(USER, game.game);
};

INSTANTIATE_TEST_SUITE_P(, LaunchAndUpload, testing::Values(VUDO_VORI, RURI_ZU_VAD),
                         testing::PrintToStringParamName());

TEST_P(LaunchAndUpload, QuickTapsLaunchOnePlayWhichIsStoredBeforeTheGameOpens)
{
    // A phone's spinner takes the second tap; the desktop has none, so the hub itself must refuse it.
    int launches = 0;
    for (const RuntimeKind kind : {RuntimeKind::Desktop, RuntimeKind::Ios, RuntimeKind::Android}) {
        SCOPED_TRACE(int(kind));
        startSignedIn(USER, {.kind = kind}, 3);
        forgetStored();
        otherGame.store(EARLIER_PLAY);
        openHub(game.hub);
        Lifetime owner;
        std::optional<GameResultVO> storedOnEntry;
        // Reads the store at the moment the screen changes, which proves that the grant was saved
        // before the game opened and not merely soon after.
        app().getScreenNavigator()->changed.connect(owner, [&] { storedOnEntry = game.stored(); });

        // Gives each round its own number: 41, 42 and 43.
        grantPlay(41 + launches, true);
        scrollTo(game.playLabel);
        const QPointF play = findText(page(), game.playLabel)->center();
        fingers().tap(play);
        fingers().tap(play);
        // Tapped while the launch is held. The drawer must not be found open later, over the game.
        tapObject("drawerButton");
        advance(0.5);
        ASSERT_TRUE(receives(game.launch, launches + 1));
        server.release(game.launch);

        ASSERT_TRUE(reaches(game.gameScreen));
        // Has to come before the next line, which raises the count that the expected number is
        // built from.
        EXPECT_EQ(storedOnEntry, GameResultVO{.gamePlayID = 41 + launches});
        EXPECT_EQ(creditsSpent(), ++launches);
        // The brand given at sign-in travels with the launch.
        EXPECT_EQ(server.requests(game.launch).back().json().value("brandID"), 3);
        EXPECT_EQ(otherGame.stored(), EARLIER_PLAY);
        advance(0.5);
        EXPECT_FALSE(app().getDrawerRef()->isRightDrawerOpen());
    }
}

TEST_P(LaunchAndUpload, NothingIsLaunchedWhileLoadingWithoutCreditsOrWithoutTheGame)
{
    startSignedIn(USER, DESKTOP);
    openHub(game.hub);
    // Keeps the second load of the hub's data open, so that Play is tapped while the hub is still
    // loading. The release must then bring up no dialog, as the tap was ignored and not saved up.
    server.hold(game.data);
    show(game.hub);
    ASSERT_TRUE(receives(game.data, 2));
    tapPlay();
    awaitOutcomeOf([&] { server.release(game.data); });
    EXPECT_EQ(dialog(), "");

    game.store(EARLIER_PLAY);
    app().getEventController().dispatchEvent(NavigationEvent(NavigationEvent::CLEAR_GAME_SCREEN));
    tapPlay();
    EXPECT_EQ(awaitAlert(), "Not available / This game is not available / OK");
    tap("OK");

    server.setCredits(USER, game.game, 0);
    openHub(game.hub);
    tapPlay();
    EXPECT_EQ(awaitAlert(), "No credits / You have no credits left to play the game / OK");
    tap("OK");

    EXPECT_EQ(screen(), game.hub);
    EXPECT_TRUE(server.requests(game.launch).empty());
    EXPECT_EQ(game.stored(), EARLIER_PLAY);
}

TEST_P(LaunchAndUpload, ALaunchThatOutlivesItsVisitIsStoredAndBlocksAnother)
{
    int launches = 0;
    for (const RuntimeKind kind : {RuntimeKind::Desktop, RuntimeKind::Ios}) {
        SCOPED_TRACE(int(kind));
        // A phone's spinner takes every tap, so there the visits end as the app itself would end them.
        const auto leave = [&](const QString& button, const QString& screenID) {
            if (kind == RuntimeKind::Desktop)
                scrollAndTap(button);
            else
                show(screenID);
        };
        startSignedIn(USER, {.kind = kind});
        forgetStored();
        openHub(game.hub);
        grantPlay(41, true);
        tapPlay();
        // Waits for the launch to reach the server before leaving, so that it really outlives the
        // visit.
        ASSERT_TRUE(receives(game.launch, ++launches));
        leave("Play History", Screen::CONTACT);
        openHub(game.hub);
        // The first launch is still held, so this tap must not spend a second credit. The count at
        // the end of the round shows it.
        tapPlay();
        leave("Credits", Screen::PROFILE);
        // Remembered because the two kinds of device leave by different routes. The late grant
        // must not move the user from there.
        const QString elsewhere = screen();
        EXPECT_EQ(dialog(), "");

        server.release(game.launch);
        ASSERT_TRUE(waitUntil([&] { return game.stored().has_value(); }));
        waitFor(std::chrono::milliseconds(100));
        EXPECT_EQ(screen(), elsewhere);
        EXPECT_EQ(dialog(), "");
        openHub(game.hub);
        tapPlay();
        EXPECT_EQ(awaitAlert(), OFFER);
        EXPECT_EQ(game.stored(), GameResultVO{.gamePlayID = 41});
        EXPECT_EQ(creditsSpent(), launches);
    }
}

TEST_P(LaunchAndUpload, ALaunchThatEndsWithoutAnOutcomeDoesNotBlockTheHubForGood)
{
    startSignedIn(USER, DESKTOP);
    openHub(game.hub);
    // Once released, the server closes the connection without a reply, so neither success nor
    // failure is reported.
    server.inject(game.launch, {.held = true, .delivery = Delivery::HangUp});
    tapPlay();
    ASSERT_TRUE(receives(game.launch));
    scrollAndTap("Credits");
    clock.purge(); // as leaving Home does, which takes the launch's time-out with it
    server.release(game.launch);

    openHub(game.hub);
    // Taps again until a launch gets through, as the hub may need a moment to learn that the first
    // one is over. Play can be tapped only while the hub is showing.
    EXPECT_TRUE(waitUntil([&] {
        if (screen() == game.hub)
            tapPlay();
        return screen() == game.gameScreen;
    }));
    // The server took a credit for the launch it hung up on as well.
    EXPECT_EQ(creditsSpent(), 2);
}

TEST_P(LaunchAndUpload, ALaunchGrantedAfterItsTimeOutIsStoredAndOpensNothing)
{
    ASSERT_NO_FATAL_FAILURE(launchPastItsTimeOut());

    server.release(game.launch);
    ASSERT_TRUE(waitUntil([&] { return game.stored().has_value(); }));
    // The time-out alert does not stop the grant from being stored, but the hub and the alert stay
    // as they are.
    EXPECT_EQ(game.stored(), GameResultVO{.gamePlayID = 73103});
    waitFor(std::chrono::milliseconds(100));
    EXPECT_EQ(screen(), game.hub);
    EXPECT_EQ(awaitAlert(), TIMED_OUT);
    tap("OK");
    // Confirming the time-out signs the user out, and the stored play remains.
    EXPECT_EQ(screen(), Screen::LOGIN);
    EXPECT_EQ(dialog(), "");
    EXPECT_EQ(creditsSpent(), 1);
}

TEST_P(LaunchAndUpload, ALaunchGrantedAfterASignOutIsOfferedToWhoeverSignsInNext)
{
    // A different account than the one that launched, so the play passes from one user to another.
    const standin::Account& next = standin::accounts::manager;
    for (const RuntimeKind kind : {RuntimeKind::Desktop, RuntimeKind::Ios}) {
        SCOPED_TRACE(int(kind));
        ASSERT_NO_FATAL_FAILURE(launchPastItsTimeOut({.kind = kind}));
        tap("OK");
        ASSERT_EQ(screen(), Screen::LOGIN);

        // Until the grant comes or can come no more, Play waits, and says so on its button.
        signIn(next);
        // The launch of the user before is still held, so this hub has to know of it although the
        // user has changed.
        openHub(game.hub);
        tapPlayAgainAndAgain();
        waitFor(std::chrono::milliseconds(100));
        EXPECT_EQ(dialog(), "");
        EXPECT_TRUE(shows(WAITING));
        server.release(game.launch);
        // The waiting Play goes on by itself when the grant arrives, and several taps still lead
        // to one offer.
        ASSERT_EQ(awaitAlert(), OFFER);
        tap("Later");
        waitFor(std::chrono::milliseconds(100));
        EXPECT_EQ(dialog(), "");
        // The requests are cleared in each round, so the single launch is the one that timed out.
        EXPECT_EQ(server.requests(game.launch).size(), 1);
    }

    openHub(game.hub);
    tapPlay();
    ASSERT_EQ(awaitAlert(), OFFER);
    tap("Upload");
    ASSERT_TRUE(reaches(game.hub));
    // The upload carries the token and ID of the user who is signed in now, with the number from
    // the grant. No game was played, so win, score and time are still at their initial values.
    EXPECT_EQ(server.requests(game.upload).at(0).json(), QJsonObject({{"token", server.token(next)},
                                                                      {"userID", next.id},
                                                                      {"gamePlayID", 73103},
                                                                      {"win", false},
                                                                      {"score", 0},
                                                                      {"time", 0}}));
    EXPECT_FALSE(game.stored());
    EXPECT_EQ(server.requests(game.launch).size(), 1);
}

TEST_P(LaunchAndUpload, PlayThatWaitsForALaunchThatDripsLaunchesOnceTheLaunchIsGivenUpAtItsDeadline)
{
    using std::chrono::milliseconds;
    // Set up before signing in, so that it also sees the limits asked for by the first requests.
    LimitedHttpClient network;
    // Deadlines stay pending until the test passes them, which keeps the dripping launch open
    // while Play waits.
    network.holdDeadlines = true;

    // A byte every fifth of a second: the whole reply would take longer than a test waits.
    ASSERT_NO_FATAL_FAILURE(launchPastItsTimeOut(DESKTOP, standin::Fault{.drip = milliseconds(200)}));
    tap("OK");
    signIn(USER);
    openHub(game.hub);
    tapPlayAgainAndAgain();
    waitFor(milliseconds(100));
    ASSERT_TRUE(shows(WAITING));

    // Giving up the old launch frees the waiting Play, which then launches without another tap.
    network.passDeadlines();
    ASSERT_TRUE(reaches(game.gameScreen));
    EXPECT_EQ(server.requests(game.launch).size(), 2);
    // The dripping launch reached the server too, so both count.
    EXPECT_EQ(creditsSpent(), 2);
    ASSERT_TRUE(game.stored());
    EXPECT_NE(game.stored()->gamePlayID, 73103);

    // Each call to the services has the time-out and 30 s more; a file, which may be large, has only a
    // limit on silence.
    const milliseconds deadline = std::chrono::seconds(app().getAppConfig()->timeout + 30);
    // Keeps the last part of the path, the form in which the client recorded it.
    const QString launchPath = server.requests(game.launch).front().path.section('/', -1);
    for (const auto& [path, asked] : network.asked) {
        SCOPED_TRACE(path.toStdString());
        // A dot in the path marks a file, which gets no overall deadline but a limit of 30 s on
        // silence.
        if (path.contains('.'))
            EXPECT_EQ(asked, (LimitedHttpClient::Limits{{}, std::chrono::seconds(30)}));
        else
            EXPECT_EQ(asked.deadline, deadline);
    }
    // Counts by the path in each entry: the launch that was given up and the one that replaced it.
    EXPECT_EQ(std::ranges::count(network.asked, launchPath, [](const auto& entry) { return entry.first; }),
              2);
}

TEST_P(LaunchAndUpload, PlayThatWaitedForALaunchThatFailedOrWasGivenUpLaunchesOnce)
{
    // Both endings are held until Play is waiting; one then answers with a failure, the other just
    // closes the connection.
    const standin::Fault endings[] = {
        {.reply = standin::Reply::failure("Too late"), .held = true},
        {.held = true, .delivery = Delivery::HangUp},
    };
    for (const standin::Fault& ending : endings) {
        SCOPED_TRACE(int(ending.delivery));
        ASSERT_NO_FATAL_FAILURE(launchPastItsTimeOut(DESKTOP, ending));
        tap("OK");
        signIn(USER);
        openHub(game.hub);
        tapPlayAgainAndAgain();
        waitFor(std::chrono::milliseconds(100));
        // The taps have sent nothing so far, since the first launch is not settled.
        ASSERT_EQ(server.requests(game.launch).size(), 1);

        server.release(game.launch);
        ASSERT_TRUE(reaches(game.gameScreen));
        waitFor(std::chrono::milliseconds(100));
        // Three taps while waiting add up to one new launch, not three.
        EXPECT_EQ(server.requests(game.launch).size(), 2);
        EXPECT_TRUE(game.stored());
    }
}

TEST_P(LaunchAndUpload, PlayThatWaitsForALaunchGivesWayToWhateverTheUserDoesNext)
{
    const QString question = "alert: Logout / Are you sure? / Yes / No";
    /// What the user does while Play waits, where that leaves the app, and how the user comes back to Play.
    struct Meanwhile {
        // Names the round in the trace of a failure.
        std::string what;
        RuntimeKind kind;
        std::function<void()> act;
        QString screen;
        QString shown;
        bool drawerOpen;
        // Must bring the hub back with nothing above it, because Play is tapped right after.
        std::function<void()> comeBack;
    };
    std::vector<Meanwhile> meanwhiles = {
        {"asks to log out", RuntimeKind::Desktop, [&] { chooseInDrawer("LOG OUT"); }, game.hub, question,
         false, [&] { tap("No"); }},
        {"opens the drawer", RuntimeKind::Desktop, [&] { tapObject("drawerButton"); }, game.hub, "", true,
         [&] { app().getDrawerRef()->closeDrawers(); }},
        {"presses back", RuntimeKind::Android, [&] { fingers().pressKey(Qt::Key_Escape); }, Screen::HOME, "",
         false, [&] { openHub(game.hub); }},
    };
    // On every kind, a tap on the tab bar opens its section at once, and one on the hub's own cell stays.
    for (const auto& [kind, name] : {std::pair(RuntimeKind::Desktop, "the desktop"),
                                     {RuntimeKind::Ios, "iOS"},
                                     {RuntimeKind::Android, "Android"}}) {
        meanwhiles.push_back({std::string("taps LEARN on ") + name, kind, [&] { tap("LEARN"); },
                              Screen::LEARNING, "", false, [&] { openHub(game.hub); }});
        // The hub is still showing after this tap, so there is nothing to undo before the next
        // Play.
        meanwhiles.push_back({std::string("taps PLAY on the tab bar on ") + name, kind, [&] { tapPlayTab(); },
                              game.hub, "", false, [] {}});
    }
    for (const Meanwhile& meanwhile : meanwhiles) {
        for (const bool granted : {true, false}) {
            SCOPED_TRACE(meanwhile.what + (granted ? ", then a late grant" : ", then a late failure"));
            // A round can launch twice, once before the time-out and once on coming back, so the
            // credits are topped up each time.
            server.setCredits(USER, game.game, 2);
            // Left empty for a grant, which makes the helper hold play 73103.
            std::optional<standin::Fault> ending;
            if (!granted)
                ending = standin::Fault{.reply = standin::Reply::failure("Too late"), .held = true};
            ASSERT_NO_FATAL_FAILURE(launchPastItsTimeOut({.kind = meanwhile.kind}, ending));
            tap("OK");
            signIn(USER);
            openHub(game.hub);
            tapPlayAgainAndAgain();
            ASSERT_TRUE(shows(WAITING));
            EXPECT_EQ(dialog(), "");
            meanwhile.act();
            advance(0.5);
            EXPECT_EQ(screen(), meanwhile.screen);

            server.release(game.launch);
            if (granted) {
                ASSERT_TRUE(waitUntil([&] { return game.stored().has_value(); }));
            }
            waitFor(std::chrono::milliseconds(100));
            advance(0.5);
            // The late reply must not undo what the user did: the screen, an open question and the
            // drawer all stay as they were.
            EXPECT_EQ(screen(), meanwhile.screen);
            EXPECT_EQ(shownDialog(), meanwhile.shown);
            EXPECT_EQ(app().getDrawerRef()->isRightDrawerOpen(), meanwhile.drawerOpen);
            EXPECT_EQ(server.requests(game.launch).size(), 1);
            // The wait was dropped and not merely hidden, so the button no longer announces it.
            EXPECT_FALSE(shows(WAITING));

            // What was granted is offered at the next Play; after a failure, that Play launches.
            meanwhile.comeBack();
            advance(0.5);
            ASSERT_EQ(screen(), game.hub);
            tapPlay();
            if (granted) {
                EXPECT_EQ(awaitAlert(), OFFER);
                EXPECT_EQ(game.stored(), GameResultVO{.gamePlayID = 73103});
            } else {
                EXPECT_TRUE(reaches(game.gameScreen));
            }
            waitFor(std::chrono::milliseconds(100));
            // After a grant the first launch is the only one. After a failure the next Play adds a
            // second.
            EXPECT_EQ(server.requests(game.launch).size(), granted ? 1 : 2);
        }
    }
}

TEST_P(LaunchAndUpload, ALaunchGrantedAfterASignOutWritesNothingIntoTheNextUsersLog)
{
    // Nor when the play cannot be stored: that goes into the trace only.
    for (const bool storable : {true, false}) {
        SCOPED_TRACE(storable ? "stored" : "not stored");
        // Must exist before the launch, as it stands in for the log when the play cannot be
        // stored.
        const TraceRecorder trace;
        ASSERT_NO_FATAL_FAILURE(launchPastItsTimeOut());
        tap("OK");
        ASSERT_EQ(screen(), Screen::LOGIN);

        signIn(standin::accounts::manager);
        // Opens the hub of the other game, so no Play is waiting here for the grant and the user
        // has log lines of their own.
        openHub(otherGame.hub);
        const QStringList ownLines = RequestLog::entries();
        ASSERT_FALSE(ownLines.isEmpty());
        // The folder takes the file's place only after signing in and shortly before the grant is
        // released, so it is the storing of the play that meets it.
        if (!storable) {
            const QString store = Files::dataFolder() + "/stores/shared_object_user.json";
            ASSERT_TRUE(Files::remove(store) && QDir().mkpath(store));
        }
        server.release(game.launch);
        // A play that cannot be stored leaves nothing to find in the store, so there the trace
        // tells when the attempt was made.
        ASSERT_TRUE(waitUntil([&] {
            return storable ? game.stored().has_value() : !trace.lines().filter("Could not store").isEmpty();
        }));
        waitFor(std::chrono::milliseconds(100));
        // The entries must match the earlier copy line for line, with nothing added about the
        // other user's launch.
        EXPECT_EQ(RequestLog::entries(), ownLines);
        EXPECT_EQ(game.stored(), storable ? std::optional(GameResultVO{.gamePlayID = 73103}) : std::nullopt);
    }
}

TEST_P(LaunchAndUpload, APlayThatCannotBeStoredIsStillPlayedAndTheReportSaysWhy)
{
    const TraceRecorder trace;
    startSignedIn(USER, DESKTOP);
    forgetStored();
    openHub(game.hub);
    // A folder where the store's file belongs fails every write, as a full disk would.
    const QString store = Files::dataFolder() + "/stores/shared_object_user.json";
    ASSERT_TRUE(Files::remove(store) && QDir().mkpath(store));
    grantPlay(73104);
    tapPlay();
    // The failed write does not hold up the game, although there will be nothing to offer later.
    ASSERT_TRUE(reaches(game.gameScreen));
    EXPECT_FALSE(game.stored());

    const QString key =
        game.game == VUDO_VORI.game ? "currentGameResultLaneSwitch" : "currentGameResultSlotMachine";
    const QString reason = "Filename refers to a directory";
    EXPECT_EQ(trace.lines().filter("Could not store"),
              QStringList("Could not store play 73104 (" + key + "): " + reason));
    // The user who launched is still signed in, so here the failure does go into the log, exactly
    // once.
    const QStringList told = RequestLog::entries().filter("saveCurrentGameResult");
    ASSERT_EQ(told.size(), 1);
    // Compares only the end of the line, which names the play's key, its number and the reason.
    EXPECT_THAT(
        told[0].toStdString(),
        testing::EndsWith(
            QString("|cmd:saveCurrentGameResult|page:shared_object_user/%1[gamePlayID:73104,error:%2,]")
                .arg(key, reason)
                .toStdString()));
}

TEST_P(LaunchAndUpload, TheStoredPlayOfTheLastCreditIsOfferedBeforeThereAreNoCredits)
{
    startSignedIn(USER, DESKTOP);
    forgetStored();
    // The launch below takes this one credit, so the play has to be offered when none are left.
    server.setCredits(USER, game.game, 1);
    openHub(game.hub);
    tapPlay();
    ASSERT_TRUE(reaches(game.gameScreen));
    const std::optional<GameResultVO> launched = game.stored();
    ASSERT_TRUE(launched);

    startSignedIn(USER, DESKTOP); // the app was closed during the play
    openHub(game.hub);
    tapPlay();
    ASSERT_EQ(awaitAlert(), OFFER);
    tap("Upload");
    ASSERT_TRUE(reaches(game.hub));
    // The number stored at the launch survives the restart and is the one uploaded.
    EXPECT_EQ(server.requests(game.upload).at(0).json().value("gamePlayID"), launched->gamePlayID);
    EXPECT_FALSE(game.stored());

    // Play is ignored while the hub loads its data, so the test waits for the dashes on the page
    // to thin out before tapping.
    ASSERT_TRUE(waitUntil([&] { return textsOf(page()).count("-") < 3; }));
    tapPlay();
    EXPECT_EQ(awaitAlert(), "No credits / You have no credits left to play the game / OK");
    EXPECT_EQ(server.requests(game.launch).size(), 1);
}

TEST_P(LaunchAndUpload, AFailedLaunchStoresNothingAndIsNotSentAgain)
{
    startSignedIn();
    openHub(game.hub);
    // A reply without the play's number counts as a failure, even though the server granted the
    // play.
    server.editReply(game.launch, [](QJsonObject& reply) { reply.remove("gamePlayID"); });
    tapPlay();
    EXPECT_EQ(awaitAlert(), "Request Failed / The server sent an unexpected reply / OK / Report");
    tap("OK");
    EXPECT_EQ(screen(), Screen::HOME);

    openHub(game.hub);
    server.inject(game.launch, {.delivery = Delivery::HangUp});
    tapPlay();
    ASSERT_TRUE(receives(game.launch, 2));
    // Both launches cost a credit although neither gave a usable play. A launch sent again on its
    // own would make it three.
    EXPECT_EQ(creditsSpent(), 2);
    // The closed connection raises no alert by itself; the user hears of it when the time-out
    // falls due.
    advance(app().getAppConfig()->timeout);
    EXPECT_EQ(awaitAlert(), TIMED_OUT);
    EXPECT_FALSE(game.stored());
    EXPECT_FALSE(games().getGameDataSlotMachineSpin());
}

TEST_P(LaunchAndUpload, AStoredResultIsOfferedUntilTheServerAcceptsIt)
{
    startSignedIn();
    game.store(EARLIER_PLAY);
    // The play was stored while another user was signed in, and it is offered to this one all the
    // same.
    startSignedIn(standin::accounts::manager);
    otherGame.store(EARLIER_PLAY);
    openHub(game.hub);
    tapPlay();
    ASSERT_EQ(awaitAlert(), OFFER);
    screenshot(QString("play-upload-offer-") + game.name);
    tap("Later");
    // Later leads to a different place in each game: one stays on its hub, the other goes Home.
    EXPECT_EQ(screen(), game.game == VUDO_VORI.game ? game.hub : Screen::HOME);

    startUpload();
    ASSERT_TRUE(reaches(game.hub));
    // The token and ID are those of the user who uploads, while the result is the one stored
    // earlier.
    EXPECT_EQ(server.requests(game.upload).at(0).json(),
              QJsonObject({{"token", server.token(standin::accounts::manager)},
                           {"userID", standin::accounts::manager.id},
                           {"gamePlayID", 77},
                           {"win", true},
                           {"score", 523},
                           {"time", 87}}));
    EXPECT_FALSE(game.stored());
    EXPECT_EQ(otherGame.stored(), EARLIER_PLAY);
    EXPECT_TRUE(server.requests(game.launch).empty());

    // The dialog over the hub has to go first, or it would take the tap meant for Play.
    ASSERT_TRUE(waitUntil([&] { return dialog().isEmpty(); }));
    tapPlay();
    EXPECT_TRUE(reaches(game.gameScreen));
}

TEST_P(LaunchAndUpload, AnUploadThatIsNotAcceptedLeavesTheResultStored)
{
    startSignedIn();
    game.store(EARLIER_PLAY);
    server.failWith(game.upload, "Closed for stocktaking");
    startUpload();
    EXPECT_EQ(awaitAlert(), "Request Failed / Closed for stocktaking / OK / Report");
    tap("Report");
    EXPECT_TRUE(waitUntil([&] { return launcher.mails.size() == 1; }));
    EXPECT_EQ(screen(), Screen::HOME);

    // The server gives no answer at all here, so the upload ends through the time-out.
    server.drop(game.upload);
    startUpload();
    ASSERT_TRUE(receives(game.upload, 2));
    advance(app().getAppConfig()->timeout);
    EXPECT_EQ(awaitAlert(), TIMED_OUT);
    tap("OK");
    EXPECT_EQ(screen(), Screen::LOGIN);

    // The time-out above signed the user out, so the last case needs a new sign-in.
    startSignedIn();
    server.failWith(game.upload, "token_mismatch");
    startUpload();
    EXPECT_THAT(awaitAlert().toStdString(), StartsWith("Request Failed / Your session"));
    tap("OK");
    EXPECT_EQ(screen(), Screen::LOGIN);
    // Holds after all three failures, which is why each startUpload above could count on getting
    // the offer.
    EXPECT_EQ(game.stored(), EARLIER_PLAY);
}

TEST_P(LaunchAndUpload, AnUploadThatOutlivesItsScreenClearsItsOwnResultOnly)
{
    startSignedIn();
    const GameResultVO newerPlay{.gamePlayID = 78};
    // In the first round the stored play is still the one being uploaded, so it is cleared. In the
    // second, play 78 has taken its place and must survive the acceptance of play 77.
    for (const auto& [meanwhile, afterwards] :
         {std::pair(EARLIER_PLAY, std::optional<GameResultVO>()), {newerPlay, newerPlay}}) {
        game.store(EARLIER_PLAY);
        server.hold(game.upload);
        // Without this, the upload of the first round would satisfy the wait in the second.
        server.clearRequests();
        startUpload();
        ASSERT_TRUE(receives(game.upload));
        show(Screen::PLAY_CREDITS_RUSH_HOUR);
        // Replaces the stored play while the upload is held, before its acceptance can arrive.
        game.store(meanwhile);
        awaitOutcomeOf([&] { server.release(game.upload); });
        EXPECT_EQ(game.stored(), afterwards);
        // The late acceptance must not take the user back to the hub.
        EXPECT_EQ(screen(), Screen::PLAY_CREDITS_RUSH_HOUR);
    }
}

} // namespace

} // namespace velmora
