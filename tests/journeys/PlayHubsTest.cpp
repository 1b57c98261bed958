/*
 * Walks a signed-in user through the two play hubs, their histories and their credit lists, and
 * checks what the page then shows. A test signs in, where needed changes the server's replies or
 * the app config, opens a hub and goes on by tapping texts. Expectations compare runs of the
 * page's texts in order, their formats and places, or the statements that the controllers hold. A
 * changed reply or config has to be in place before the step that loads or shows it.
 */
#include "events/NavigationEvent.h"
#include "platform/text/TextField.h"
#include "support/PlayTest.h"
#include "ui/Design.h"
#include "ui/RenderSprite.h"

#include <QJsonArray>

namespace velmora {

namespace {

using standin::Endpoint;

class PlayHubs : public PlayTest
{
protected:
    /// The format of a text on the page, flattened or not.
    static std::optional<TextFormat> formatOf(const QQuickItem& item, const QString& text)
    {
        // Only the whole text matches, and the search stops at the first match. A text that stands
        // twice on the page therefore gives the format of whichever the walk meets first.
        if (const auto* field = dynamic_cast<const TextField*>(&item); field && field->text() == text)
            return field->format();
        QList<const QQuickItem*> inside;
        for (const QQuickItem* child : item.childItems())
            inside << child;
        // A sprite's content is searched along with its children, so that a text drawn through the
        // sprite is found too. It goes last, after the ordinary children.
        if (const auto* sprite = dynamic_cast<const RenderSprite*>(&item))
            inside.push_back(&sprite->content());
        for (const QQuickItem* child : inside) {
            if (const std::optional<TextFormat> format = formatOf(*child, text))
                return format;
        }
        return std::nullopt;
    }

    // A text that is not on the page gives an empty box at the origin, so a check of its place
    // fails on the numbers instead of crashing.
    QRectF boxOf(const QString& text) { return findText(stage().content(), text).value_or(QRectF()); }

    /// The texts of the page from `first` on, `count` of them.
    static QString textsFrom(const QString& first, int count)
    {
        // A count beyond the end gives what is left. Tests pass 99 to compare everything down to
        // the last text, which also proves that nothing follows it.
        const QStringList all = textsOf(page());
        return all.mid(all.indexOf(first), count).join('|');
    }

    void replaceInReply(Endpoint endpoint, const QJsonObject& members)
    {
        // Members that are not named keep their values from the server's own reply. The lambda
        // holds a copy of them, so it does not depend on the caller's object once this method has
        // returned.
        server.editReply(endpoint, [members](QJsonObject& response) {
            for (const QString& name : members.keys())
                response[name] = members[name];
        });
    }

    static void editConfig(const std::function<void(AppConfigVO&)>& edit)
    {
        // The edit works on a copy, which reaches the app only through the setter.
        AppConfigVO config = appConfig();
        edit(config);
        app().setAppConfig(config);
    }

    void screenshotsToTheEnd(const QString& name)
    {
        // Takes one picture for each page height that begins within the content. With a height of
        // 785 and a content of 2000 the offsets are 0, 785 and 1570, and the pictures end in 0, 1
        // and 2.
        for (int part = 0; part * page().height() < page().contentLength(); ++part) {
            page().scrollTo(part * page().height());
            screenshot(name + QString::number(part));
        }
    }
};

TEST_F(PlayHubs, AUserWithNpsSwitchesBetweenTheHubsAndTheirLists)
{
    for (const auto& [phone, brand] : {std::pair(Phone(), 1), {{.size = {1080, 2340}, .notch = 100}, 3}}) {
        const QString shot = QString("play-%1-").arg(brand);
        startSignedIn(standin::accounts::salesExecutive, phone, brand);
        openHub(VUDO_VORI.hub);
        tap("Vudo Vori");
        // The other hub comes first, so that both taps are real switches: away from Vudo Vori,
        // where the round starts, and back to it.
        for (const auto& [game, tab] :
             {std::pair(RURI_ZU_VAD, "NPS - Ruri zu Vad"), {VUDO_VORI, "Vudo Vori"}}) {
            awaitOutcomeOf([&, tab = tab] { tap(tab); });
            ASSERT_EQ(screen(), game.hub);
            // The balance is read from the server for the game of this hub, so figures left over
            // from the other hub fail the check unless both balances happen to agree.
            const int credits = server.credits(standin::accounts::salesExecutive, game.game);
            EXPECT_EQ(textsFrom("REMAINING", 2), QString("REMAINING|%1").arg(credits));
            EXPECT_EQ(shows("LEADERBOARD"), game.hub == VUDO_VORI.hub);
            screenshotsToTheEnd(shot + game.name);

            scrollAndTap("Play History");
            EXPECT_TRUE(shows(QString(tab).toUpper() + " HISTORY"));
            // Only the history of Ruri zu Vad lists single spins, so this also tells the two
            // histories apart.
            EXPECT_EQ(shows("Spin 1"), game.hub == RURI_ZU_VAD.hub);
            screenshot(shot + game.name + "-history");
            // The way back is labelled with the hub's tab. It has to be taken before the next
            // step, because the Credits entry is tapped on the hub.
            awaitOutcomeOf([&, tab = tab] { tap(QString("< ") + tab); });

            scrollAndTap("Credits");
            EXPECT_TRUE(shows(QString("Remaining Credits: %1").arg(credits)));
            screenshot(shot + game.name + "-credits");
            awaitOutcomeOf([&, tab = tab] { tap(QString("< ") + tab); });
            EXPECT_EQ(screen(), game.hub);
        }
    }

    openHub(RURI_ZU_VAD.hub);
    tapObject("infoButton");
    EXPECT_EQ(screen(), Screen::HOW_IT_WORKS);
    EXPECT_EQ(app().getSelectedHowItWorks()->previousScreen, VUDO_VORI.hub);
}

TEST_F(PlayHubs, AUserWithoutNpsHasNoTabsAndSeesLongNamesCutToFit)
{
    startSignedIn(standin::accounts::manager);
    const QString longName = "Wilhelmina Featherstonehaugh-Cholmondeley";
    // The score has seven digits to show the grouping: 1234567 has to appear as 1,234,567.
    const QJsonObject winner{{"name", longName}, {"retailer", "Short & Sons"}, {"score", 1234567}};
    const QJsonObject own{{"pos", 88}, {"name", "Morgan"}, {"retailer", "Kingsmead Cars"}, {"score", 999}};
    replaceInReply(VUDO_VORI.data, {{"winners", QJsonArray{winner}}, {"userEntry", own}});
    openHub(VUDO_VORI.hub);
    EXPECT_FALSE(shows("NPS - Ruri zu Vad"));
    EXPECT_EQ(page().geometry(), QRectF(0, 100, 540, 785));

    // The five texts are the place, the name, the retailer, the score and the place of the next
    // row. The 02 shows that the list goes on although the reply names a single winner.
    const QStringList row = textsFrom("01", 5).split('|');
    const QString cut = row.value(1);
    // Without its three dots the shown name must be a beginning of the full one. A missing row
    // gives an empty text here, which fails the first half of the condition.
    ASSERT_TRUE(cut.endsWith("...") && longName.startsWith(cut.chopped(3))) << cut.toStdString();
    // The width must lie between 270 and 290. The upper bound shows that the name fits, the lower
    // one that no more was cut off than needed.
    EXPECT_NEAR(TextField::measure(cut, textFormat(Font::Bold, 40, 0)), 280, 10);
    EXPECT_EQ(row.mid(2), QStringList({"Short & Sons", "1,234,567", "02"}));
    // The user's own entry, at place 88, stands directly above the row of the winner at place 01.
    EXPECT_EQ(textsFrom("88", 5), "88|Morgan|Kingsmead Cars|999|01");

    // Only the user's own row stands out.
    for (const QString text :
         {"88", "Morgan", "Kingsmead Cars", "999", "01", "Short & Sons", "1,234,567", "----"}) {
        const std::optional<TextFormat> format = formatOf(page(), text);
        ASSERT_TRUE(format) << text.toStdString();
        const bool own = QStringList({"88", "Morgan", "Kingsmead Cars", "999"}).contains(text);
        EXPECT_EQ(format->font, own ? Font::Bold : Font::Regular) << text.toStdString();
        EXPECT_EQ(format->colour, own ? Config::DEFAULT_DARK_GREEN : 0x000000) << text.toStdString();
    }
    scrollTo("01");
    screenshot("play-long-names");
}

TEST_F(PlayHubs, ThePrizeListHoldsAsManyItemsAsConfiguredAndTakesNoSpaceWhenEmpty)
{
    startSignedIn();
    // The configured number is held between none and the six items there are: -1 gives no rows, 3
    // gives three and 9 gives six.
    for (const auto& [configured, rows] : {std::pair(-1, 0), {3, 3}, {9, 6}}) {
        editConfig([count = configured](AppConfigVO& config) {
            config.playPrizesNumItemDisplay = count;
            // The third item gets another file name, yet its copy is still expected below whenever
            // three or more rows are shown.
            config.playPrizesItem[2].filename = "missing";
        });
        openHub(RURI_ZU_VAD.hub);
        for (int item = 0; item < 6; ++item)
            EXPECT_EQ(shows(appConfig().playPrizesItem[item].copy), item < rows);

        // The banner is scaled to the width of 540, so its height follows from the proportions of
        // its picture. It starts px(50) below the game info.
        const Texture banner = spriteFrame("npsBanner0000");
        const double bannerBottom = boxOf(appConfig().playSlotMachineGameInfo).bottom() + px(50)
                                    + 540 * banner.height() / banner.width();
        // Three prizes push the credits heading down by px(50) + 3 * px(135). Without prizes the
        // px(50) gap goes as well, so that no hole is left under the banner.
        EXPECT_NEAR(boxOf("Ruri zu Vad Credits").top(),
                    bannerBottom + (rows > 0 ? px(50) + rows * px(135) : 0) + px(95), 1);
    }
}

TEST_F(PlayHubs, AFailedLoadKeepsTheLastListsAndLeadsHomeOrSignsOut)
{
    const struct {
        QString error; ///< Empty for a load that gets no reply.
        QString alert;
        QString leadsTo;
    } cases[] = {
        {"Out of order", "Request Failed / Out of order / OK / Report", Screen::HOME},
        {"token_mismatch",
         "Request Failed / Your session on this device has expired, please log in again / OK", Screen::LOGIN},
        {"", "Request Timed Out / Please check your internet connection and try again / OK", Screen::LOGIN},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.alert.toStdString());
        // Each case signs in afresh, since two of the three end on the login screen.
        startSignedIn();
        openHub(VUDO_VORI.hub);
        // The driving game's hub has loaded by now, and the failure is set up only afterwards.
        // These are the lists that must outlive the failed load of the other game.
        const std::size_t played = games().getGameStatements().value().size();
        if (failure.error.isEmpty())
            server.drop(RURI_ZU_VAD.data);
        else
            server.failWith(RURI_ZU_VAD.data, failure.error);
        tap("NPS - Ruri zu Vad");
        // The request must have reached the server before the clock moves on, or the time-out
        // would not be that of a request under way.
        ASSERT_TRUE(receives(RURI_ZU_VAD.data));
        if (failure.error.isEmpty())
            advance(app().getAppConfig()->timeout);
        EXPECT_EQ(awaitAlert(), failure.alert);
        // Behind the alert the new hub shows dashes, not the figures of the game that was left.
        EXPECT_EQ(textsFrom("EARNED", 6), "EARNED|-|PLAYED|-|REMAINING|-");
        EXPECT_FALSE(shows("Spin 1"));
        tap("OK");
        EXPECT_EQ(screen(), failure.leadsTo);
        EXPECT_EQ(games().getGameStatements().value().size(), played); // still the driving game's
        // A spin statement carries prizes and a driving one does not, so this confirms whose list
        // was kept, which the size alone could not.
        EXPECT_FALSE(games().getGameStatements()->front().prizes);
        EXPECT_TRUE(games().getGameCreditStatement());
    }
}

TEST_F(PlayHubs, TheListsShowARowForEachRecordWhateverItLacks)
{
    startSignedIn(standin::accounts::salesExecutive, {.size = {1080, 1920}});
    const StatementVO drive{
        .date = "1 May", .score = "1,200", .gameID = "7", .prize = "Mug", .info = "Spring"};
    // The second record has a date and nothing else. Its labels are still expected, without values
    // beside them.
    games().setGameStatements({{drive, {.date = "2 May"}}});
    show(Screen::PLAY_HISTORY_RUSH_HOUR);
    EXPECT_EQ(textsFrom("1 May", 99),
              "1 May|Campaign|Spring|Game ID|7|Score|1,200|Prize|Mug|2 May|Campaign|Game ID|Score|Prize");
    // The second date stands at 350 + 940 = 1290, and the same 940 goes into the content length of
    // 1440. A change to the height of the first record therefore fails both checks.
    EXPECT_EQ(boxOf("2 May").topLeft(), QPointF(95, 350 + 940));
    EXPECT_EQ(page().contentLength(), 940 + 400 + 100);

    // The flag on the Hamper sets it apart: it is expected in bold and the main colour, while
    // Nothing stays regular. The second record has no prizes and so gets no spin rows, and its
    // score and prize are left out of this history.
    games().setGameStatements({{{.date = "3 May", .prizes = {{{"Nothing"}, {"Hamper", true}}}}, drive}});
    show(Screen::PLAY_HISTORY_SPIN_TO_WIN);
    EXPECT_EQ(textsFrom("3 May", 99),
              "3 May|Campaign|Game ID|Spin 1|Nothing|Spin 2|Hamper|1 May|Campaign|Spring|Game ID|7");
    for (const auto& [prize, font, colour] : {std::tuple("Hamper", Font::Bold, appConfig().generalMainColour),
                                              {"Nothing", Font::Regular, Config::DEFAULT_DARK_GREEN}}) {
        const std::optional<TextFormat> format = formatOf(page(), prize);
        ASSERT_TRUE(format);
        EXPECT_EQ(std::pair(format->font, format->colour), std::pair(font, colour)) << prize;
    }

    // An empty credit still counts towards the remaining two and keeps its labels, among them an
    // Expiring with no date after it.
    games().setGameCreditStatement({{{"Quiz", "12", "9 June"}, {}}});
    show(Screen::PLAY_CREDITS_RUSH_HOUR);
    EXPECT_EQ(textsFrom("Remaining Credits: 2", 99),
              "Remaining Credits: 2|Expiring 9 June|Source|Quiz|Credit ID|12|Expiring |Source|Credit ID");
    EXPECT_EQ(page().contentLength(), 490 + 275 + 225 + 100);
}

TEST_F(PlayHubs, EmptyListsSaySoAndTheBackKeyLeadsToTheHubAndThenHome)
{
    startSignedIn(standin::accounts::salesExecutive, {.kind = RuntimeKind::Android});
    openHub(VUDO_VORI.hub);
    // The driving game's lists are loaded first, so a null list has to count as empty and must not
    // leave those of the other game on show.
    replaceInReply(RURI_ZU_VAD.data, {{"statements", QJsonValue()}});
    openHub(RURI_ZU_VAD.hub);
    scrollAndTap("Play History");
    EXPECT_TRUE(shows("You have not played any games."));
    screenshot("play-history-empty");

    // The reply is changed while the history is open. Going back to the hub loads it again, which
    // is how the empty credit list reaches the app.
    replaceInReply(RURI_ZU_VAD.data, {{"creditStatement", QJsonArray()}});
    awaitOutcomeOf([&] { fingers().pressKey(Qt::Key_Escape); });
    scrollAndTap("Credits");
    EXPECT_EQ(textsFrom("Remaining Credits: 0", 9), "Remaining Credits: 0|You have no credits remaining.");

    awaitOutcomeOf([&] { fingers().pressKey(Qt::Key_Escape); });
    EXPECT_EQ(screen(), RURI_ZU_VAD.hub);
    fingers().pressKey(Qt::Key_Escape);
    EXPECT_EQ(screen(), Screen::HOME);
}

TEST_F(PlayHubs, OnAHubPlayStaysWhileHomeAndLogOutLeaveEveryPlayScreen)
{
    startSignedIn();
    openHub(VUDO_VORI.hub);
    const std::size_t loads = server.requests(VUDO_VORI.data).size();
    chooseInDrawer("PLAY");
    tapPlayTab();
    // Gives a load that should not happen the time to reach the server, so that the count below
    // would notice it.
    waitFor(std::chrono::milliseconds(100));
    EXPECT_EQ(screen(), VUDO_VORI.hub);
    EXPECT_EQ(server.requests(VUDO_VORI.data).size(), loads); // not even entered again
    chooseInDrawer("HOME");
    EXPECT_EQ(screen(), Screen::HOME);

    // These screens have no drawer button: a choice made elsewhere can still arrive once they are shown.
    for (const QString id : {Screen::PLAY_HISTORY_RUSH_HOUR, Screen::PLAY_HISTORY_SPIN_TO_WIN,
                             Screen::PLAY_CREDITS_RUSH_HOUR, Screen::PLAY_CREDITS_SPIN_TO_WIN}) {
        show(id);
        app().getEventController().dispatchEvent(NavigationEvent(NavigationEvent::DRAWER_SUB_MENU_PLAY));
        EXPECT_EQ(screen(), id);
        app().getEventController().dispatchEvent(NavigationEvent(NavigationEvent::DRAWER_SUB_MENU_HOME));
        EXPECT_EQ(screen(), Screen::HOME);

        // The choice of Home has just left the screen, so it is shown again before logging out is
        // tried from it.
        show(id);
        app().getEventController().dispatchEvent(NavigationEvent(NavigationEvent::DRAWER_SUB_MENU_LOGOUT));
        ASSERT_EQ(awaitAlert(), "Logout / Are you sure? / Yes / No");
        tap("Yes");
        EXPECT_EQ(screen(), Screen::LOGIN);
        // Logging out ended the session, and the next screen needs a signed-in user.
        startSignedIn();
    }
}

} // namespace

} // namespace velmora
