/*
 * Follows the chain of start-up screens from the sign-in form through brand choice, build check,
 * configuration and pictures to Home, against a local test server. Tests arrange the server's
 * replies before the step that asks for them, then wait for a screen, a request or an alert. Many
 * skip the form by starting with a signed-in user and showing a screen in the middle of the chain.
 * Failures must end in an alert and then at the empty-password form. Requests, launched links and
 * trace lines add up during a test, so the counts depend on what ran before.
 */
#include "constants/BrandID.h"
#include "journeys/SignInJourney.h"
#include "platform/storage/Files.h"
#include "support/Json.h"
#include "support/TraceRecorder.h"
#include "support/fakes/LimitedHttpClient.h"

#include <QDir>
#include <QRegularExpression>

namespace velmora {
namespace {

using standin::Times;
using testing::ElementsAre;
using testing::IsEmpty;

class SignInChain : public SignInJourney
{
protected:
    // Counts since the start of the test or the last clearRequests.
    [[nodiscard]] std::size_t downloads() const { return server.requests(Endpoint::PackagePicture).size(); }
    [[nodiscard]] static ScreenNavigator& navigator() { return *app().getScreenNavigator(); }

    // A failed ASSERT in here leaves this function alone; the calling test goes on.
    void chooseBrand(int id)
    {
        ASSERT_TRUE(reaches(Screen::BRAND));
        tapObject(QString("brand%1").arg(id));
        ASSERT_TRUE(arrivesHome());
    }

    void editConfig(const QString& path, const QJsonValue& value)
    {
        // The edit runs later, when the server replies, so path and value are captured by copy.
        server.editReply(Endpoint::Config, [=](QJsonObject& document) {
            document = withMember(document, "config/" + path, value);
        });
    }

    void acceptTestBuildWarning()
    {
        EXPECT_EQ(awaitAlert(),
                  "Warning / This is a non-production build running off " + server.root() + " / OK");
        tap("OK");
    }
};

TEST_F(SignInChain, LeadsToHomeAndTheNextStartNeedsNeitherPasswordNorDownloads)
{
    // Recording begins before the app starts, so the search for secrets below covers the whole
    // run.
    const TraceRecorder trace;
    start();
    // Holding the pictures back keeps the progress dialog up long enough to be seen. Without this
    // the downloads could be over before the check.
    server.hold(Endpoint::PackagePicture);
    signIn(MORGAN);
    ASSERT_TRUE(receives(Endpoint::PackagePicture));
    EXPECT_EQ(dialog(), "progress");
    server.release(Endpoint::PackagePicture);
    ASSERT_TRUE(arrivesHome());
    EXPECT_EQ(dialog(), "");
    EXPECT_TRUE(shows("HI MORGAN!\nLET'S GET STARTED"));
    EXPECT_TRUE(app().getHasCampaignCenterAccess());
    EXPECT_EQ(downloads(), 46);
    EXPECT_EQ(server.requests(Endpoint::CheckBuildNumber).at(0).json(),
              jsonObject("{'platform': 'ios', 'build': 27, 'isTestApp': false}"));

    // Lets at(0) and downloads() below speak of the second start alone. It must find the 46
    // pictures of the first one in the cache and download none.
    server.clearRequests();
    start({.kind = RuntimeKind::Desktop});
    ASSERT_TRUE(arrivesHome());
    EXPECT_EQ(server.requests(Endpoint::CheckBuildNumber).at(0).json()["platform"], "android");
    EXPECT_EQ(server.requests(Endpoint::UserPhoto).at(0).path, "/102.jpg");
    EXPECT_TRUE(server.requests(Endpoint::Login).empty());
    EXPECT_EQ(downloads(), 0);

    // Guards for the searches that follow: the trace does contain lines and the sandbox does
    // contain this user's data. Otherwise finding no secret could just mean that nothing was
    // searched.
    ASSERT_THAT(trace.lines().filter("Entering"), testing::Not(IsEmpty()));
    ASSERT_THAT(sandbox.filesContaining(MORGAN.email), testing::Not(IsEmpty()));
    for (const QString& secret :
         {MORGAN.password, server.token(MORGAN), app().getAppConfig()->rewardAPIKey}) {
        EXPECT_THAT(sandbox.filesContaining(secret), IsEmpty());
        EXPECT_THAT(trace.lines().filter(secret), IsEmpty());
    }

    chooseInDrawer("LOG OUT");
    tap("Yes");
    expectSignedOut(MORGAN);
    // A new start must not bring the user back, so the sign-out has to reach what is stored.
    start();
    expectSignedOut(MORGAN);
}

TEST_F(SignInChain, SwitchingBrandChangesTheLookAndFindsTheFirstBrandCached)
{
    startSignedIn(ALEX, {.kind = RuntimeKind::Android});
    show(Screen::BRAND);
    screenshot("brands");
    // Reads the screen again at each call, so one lambda serves for comparing the brands.
    const auto themeLine = [&] { return pixel({5, 201}); };
    chooseBrand(BrandID::TAVI);
    const QRgb tavi = themeLine();

    chooseInDrawer("SWITCH BRAND");
    chooseBrand(BrandID::MARLO);
    EXPECT_EQ(themeLine(), 0x08697F);
    EXPECT_NE(themeLine(), tavi);
    EXPECT_TRUE(server.requests(Endpoint::PackagePicture).back().path.contains("/marlo/"));

    chooseInDrawer("SWITCH BRAND");
    chooseBrand(BrandID::TAVI);
    EXPECT_EQ(themeLine(), tavi);
    // Three choices but two downloads of 46: the return to the first brand is served from the
    // cache.
    EXPECT_EQ(downloads(), 2 * 46);
}

TEST_F(SignInChain, ListsTheUsersKnownBrandsInAFixedOrderAndTakesOneChoice)
{
    startSignedIn(ALEX, {.kind = RuntimeKind::Desktop});
    UserVO user = *app().getUser();
    // Unsorted on purpose, with 2 given twice and a 5 that gets no row here. The rows come as 2,
    // 1, 6 at steps of 125; an extra row ahead of brand 6 would push it below the expected 250.
    user.brandID = {6, 5, 2, 1, 2};
    app().setUser(user);
    show(Screen::BRAND);
    EXPECT_EQ(areaOf("brand2").top(), findText(stage().content(), "SELECT BRAND")->bottom());
    EXPECT_EQ(areaOf("brand1").top(), areaOf("brand2").top() + 125);
    EXPECT_EQ(areaOf("brand6").top(), areaOf("brand2").top() + 250);

    // With this reply held, the brand screen stays up after the first tap, so the second one
    // really reaches it. The first choice must stand, and logging out must work while the request
    // is pending.
    server.hold(Endpoint::GetCampaignCenterAccess);
    tapObject("brand6");
    tapObject("brand1");
    EXPECT_EQ(app().getSelectedBrandID(), BrandID::MARLO_PROFESSIONAL);
    tap("LOG OUT");
    expectSignedOut(ALEX);
}

TEST_F(SignInChain, AUserWithoutABrandCanOnlyLeave)
{
    const standin::Account& noor = standin::accounts::withoutBrand;
    start();
    // Both buttons sign the user out, so the next pass can begin at the form without a new start.
    // The single link expected at the end shows that "Logout" opened no mail.
    for (const QString button : {"Logout", "Contact us"}) {
        signIn(noor);
        EXPECT_EQ(awaitAlert(),
                  "Warning / No Brand is assigned to this user, please contact us for support / "
                  "Logout / Contact us");
        tap(button);
        expectSignedOut(noor);
    }
    EXPECT_THAT(launcher.urls, ElementsAre(QUrl("mailto:" + settings.EMAIL_APP_REPORT
                                                + "?subject=VELMORA%20App%20Support&body=")));
}

TEST_F(SignInChain, AnUpdateOpensOnlyAStoreLinkAndSignsOut)
{
    const standin::Account& uma = standin::accounts::mustUpdate;
    start();
    // The https and market links are opened; the file and tel links are dropped without a word,
    // yet the user is signed out all the same.
    for (const QString link :
         {"https://store.example/app", "file:///etc/passwd", "market://details?id=app", "tel:1"}) {
        server.editReply(Endpoint::CheckBuildNumber,
                         [link](QJsonObject& response) { response["link"] = link; });
        signIn(uma);
        EXPECT_EQ(awaitAlert(), "New update available / New version of 'VELMORA' available, please update "
                                "before continuing / Update Now");
        tap("Update Now");
        expectSignedOut(uma);
    }
    EXPECT_THAT(launcher.urls,
                ElementsAre(QUrl("https://store.example/app"), QUrl("market://details?id=app")));
    // The chain stops at the build check, before any configuration is requested.
    EXPECT_TRUE(server.requests(Endpoint::Config).empty());
}

TEST_F(SignInChain, EveryFailureOnTheWayEndsSignedOut)
{
    using enum Endpoint;
    // A configuration that is missing, is no JSON, or parses but has an unusable or absent part
    // ends in the same alert as missing pictures. The picture failure is set for every request,
    // because a package consists of many.
    const std::pair<Callback, QString> failures[] = {
        {[&] { server.expireTokens(); }, EXPIRED},
        {[&] { server.replyWith(Ping, 503, ""); }, NO_CONNECTION},
        {[&] { server.failWith(CheckBuildNumber, "Closed"); }, "Request Failed / Closed / OK / Report"},
        {[&] { server.replyWith(Config, 404, ""); }, NO_PREFERENCES},
        {[&] { server.replyWith(Config, 200, "<html>"); }, NO_PREFERENCES},
        {[&] { editConfig("game/lane_switch/tick", 1); }, NO_PREFERENCES},
        {[&] { editConfig("game/slot_machine", QJsonValue::Undefined); }, NO_PREFERENCES},
        {[&] { server.replyWith(PackagePicture, 404, "", Times::Always); }, NO_PREFERENCES},
    };
    startSignedIn(MORGAN);
    for (const auto& [arrange, alert] : failures) {
        // The failure before has signed the user out. The token goes back first and the fault is
        // arranged after it, so that expireTokens meets the token just restored.
        restoreToken(MORGAN);
        arrange();
        show(Screen::BRAND);
        ASSERT_EQ(awaitAlert(), alert);
        tap("OK");
        expectSignedOut(MORGAN);
    }

    for (const Endpoint endpoint : {GetCampaignCenterAccess, CheckBuildNumber}) {
        restoreToken(MORGAN);
        timeOut(endpoint, [&] { show(Screen::BRAND); });
        ASSERT_EQ(awaitAlert(), TIMED_OUT);
        tap("OK");
        expectSignedOut(MORGAN);
    }
}

TEST_F(SignInChain, NeitherTheUsersPhotoNorThePackageHoldsTheWayPastTheDeadlineOfACall)
{
    using std::chrono::milliseconds;
    LimitedHttpClient network;
    // Deadlines now pass when passDeadlines is called, so the test can look at the state before
    // and after without waiting for them in real time.
    network.holdDeadlines = true;
    // Adds 100,000 spaces to a body that is sent in drips 200 milliseconds apart, so it cannot
    // finish during the test. The status is not slowed, which is what tells the photo's case from
    // the configuration's.
    const auto endless = [](QByteArray& body) { body += QByteArray(100'000, ' '); };
    const standin::Fault trickle{.garble = endless, .drip = milliseconds(200), .dripBodyOnly = true};
    startSignedIn(MORGAN);

    // Only the photo's status matters, so start-up goes on as soon as that has come...
    server.inject(Endpoint::UserPhoto, trickle);
    show(Screen::INIT_APP);
    ASSERT_TRUE(arrivesHome());

    // ... and without one, at the deadline.
    server.inject(Endpoint::UserPhoto, {.held = true});
    show(Screen::INIT_APP);
    // The count includes the request of the trickling photo above, so this visit's request is the
    // second.
    ASSERT_TRUE(receives(Endpoint::UserPhoto, 2));
    // A short real wait shows that start-up does not move on before the deadline.
    waitFor(milliseconds(100));
    EXPECT_EQ(screen(), Screen::INIT_APP);
    EXPECT_EQ(dialog(), "spinner");
    network.passDeadlines();
    ASSERT_TRUE(arrivesHome());
    server.release(Endpoint::UserPhoto);

    // A package that trickles is given up then as one that could not be loaded.
    server.inject(Endpoint::Config, trickle);
    show(Screen::BRAND);
    ASSERT_TRUE(receives(Endpoint::Config));
    waitFor(milliseconds(100));
    EXPECT_EQ(dialog(), "spinner");
    network.passDeadlines();
    EXPECT_EQ(awaitAlert(), NO_PREFERENCES);

    // Collects the limits given for one file, in the order of the requests. Comparing whole lists
    // also proves how often the file was asked for.
    const auto askedFor = [&](const QString& file) {
        std::vector<LimitedHttpClient::Limits> limits;
        for (const auto& [name, asked] : network.asked) {
            if (name == file)
                limits.push_back(asked);
        }
        return limits;
    };
    // The first limit is the configured timeout plus 30 seconds, so a timeout of 10 would give 40;
    // the second is fixed at 30.
    const LimitedHttpClient::Limits call{std::chrono::seconds(app().getAppConfig()->timeout + 30),
                                         std::chrono::seconds(30)};
    EXPECT_THAT(askedFor(QString::number(MORGAN.id) + ".jpg"), ElementsAre(call, call));
    EXPECT_THAT(askedFor("config.json"), ElementsAre(call));
}

TEST_F(SignInChain, TheDesktopNamesAMissingPicture)
{
    startSignedIn(MORGAN, {.kind = RuntimeKind::Desktop});
    // The address contains home.jpg while the alert says homeBackground.jpg, so the alert does not
    // simply repeat the requested file name. The general alert follows once this one is closed.
    server.inject(Endpoint::PackagePicture,
                  {.pathContains = "home.jpg", .reply = standin::Reply{.status = 404}}, Times::Always);
    show(Screen::INIT_APP);
    EXPECT_EQ(awaitAlert(), "Missing external gfx / homeBackground.jpg / OK");
    tap("OK");
    EXPECT_EQ(awaitAlert(), NO_PREFERENCES);
    tap("OK");
    expectSignedOut(MORGAN);
}

TEST_F(SignInChain, APackageThatPointsOutOfTheCacheChangesNothingThere)
{
    startSignedIn(MORGAN);
    const QString cache = Files::cacheFolder();
    const QString outside = sandbox.path() + "/outside";
    const QString way = QDir(cache).relativeFilePath(outside);
    // The bait: a folder beside the cache holds one file, and a link inside the cache leads to it.
    // The packages below try to reach it by relative path, absolute path and link.
    ASSERT_TRUE(Files::write(outside + "/topBarLogo.png", "precious"));
    ASSERT_TRUE(QFile::link(outside, cache + "/link"));
    // Qt's JSON containers are values, so toObject and toArray give copies. The changed entry must
    // be written back into the array, the array into config and config into the document, or the
    // edit is lost.
    const auto setRootFolder = [&](const QString& folder) {
        server.editReply(Endpoint::Config, [folder](QJsonObject& document) {
            QJsonObject config = document["config"].toObject();
            QJsonArray brands = config["brand"].toArray();
            for (QJsonValueRef brand : brands) {
                if (QJsonObject entry = brand.toObject(); entry["id"] == BrandID::TAVI) {
                    entry["rootFolder"] = folder;
                    brand = entry;
                }
            }
            config["brand"] = brands;
            document["config"] = config;
        });
    };

    const std::pair<QString, Callback> packages[] = {
        {"cacheDir", [&] { editConfig("cacheDir", way); }},
        {"prevCacheDir",
         [&] {
             // Ways to name something other than a plain folder in the cache: a path out of it,
             // its parent, the cache itself, nothing, a link and an absolute path.
             editConfig("prevCacheDir", QJsonArray{way, "..", ".", "", "link", outside});
         }},
        {"file name", [&] { editConfig("general/topBar/logo/filename", "../../" + way + "/topBarLogo"); }},
        {"linked cacheDir", [&] { editConfig("cacheDir", "link"); }},
        // As many steps up as lead from the brand's folder to the sandbox, which the address cannot go above.
        {"root folder",
         [&] {
             // If way were ../../outside, the count would be two and the folder would begin with
             // three steps up.
             setRootFolder(QString("../").repeated(int(way.count("..")) + 1)
                           + "config_packages/2.10/tavi_quennel");
         }},
    };
    for (const auto& [what, arrange] : packages) {
        SCOPED_TRACE(what.toStdString());
        restoreToken(MORGAN);
        arrange();
        show(Screen::BRAND);
        // Such a package is no failure: the user still reaches Home, and the checks below show
        // that nothing outside was touched.
        ASSERT_TRUE(arrivesHome());
        EXPECT_FALSE(Files::exists(sandbox.path() + "/config_packages"));
        // The exact listing catches files added or removed, and the read after it catches an
        // overwrite. The link itself must survive too, neither deleted nor replaced by a folder.
        EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"topBarLogo.png"});
        EXPECT_EQ(Files::read(outside + "/topBarLogo.png"), "precious");
        EXPECT_TRUE(QFileInfo(cache + "/link").isSymLink());
    }
}

TEST_F(SignInChain, ThePackagedConfigurationReplacesTheBuildCheckAndTheDownload)
{
    // The packaged file names a server that does not run here, so the pictures must come from the cache.
    startSignedIn(MORGAN);
    // This first run fills the cache that the offline start then draws on.
    show(Screen::INIT_APP);
    ASSERT_TRUE(arrivesHome());

    settings.OFFLINE_APP_CONFIG = true;
    start();
    acceptTestBuildWarning();
    ASSERT_TRUE(arrivesHome());
    EXPECT_EQ(app().getAppConfig()->currentBrandRootFolder, "tavi_quennel");
    EXPECT_TRUE(server.requests(Endpoint::CheckBuildNumber).empty());
    EXPECT_TRUE(server.requests(Endpoint::Config).empty());
}

TEST_F(SignInChain, ScreensThatMoveOnWhileTheyAreEnteredAreEachReleasedOnce)
{
    startSignedIn(MORGAN);
    settings.TEST_API_SERVICE = true; // its replies come during the call
    const TraceRecorder trace;
    start();
    EXPECT_EQ(screen(), Screen::CHECK_UPDATE);
    EXPECT_EQ(navigator().activeScreenID(), Screen::CHECK_UPDATE);

    // A set, since the same item turns up at many changes. Six items fit the six different screens
    // visited from LOGIN on, with Home visited twice.
    QSet<QQuickItem*> displayed;
    QObject::connect(&navigator(), &QQuickItem::childrenChanged, &navigator(), [&] {
        for (QQuickItem* item : navigator().childItems())
            displayed += item;
    });
    show(Screen::LOGIN);
    acceptTestBuildWarning();
    ASSERT_TRUE(arrivesHome());
    show(Screen::REFRESH);
    EXPECT_EQ(screen(), Screen::HOME);
    EXPECT_EQ(navigator().activeScreenID(), Screen::HOME);
    // The connected lambda refers to a local set, so it must be cut off before the test returns.
    // Without arguments this drops every connection to the navigator's signals, not just the one
    // made here.
    navigator().disconnect();

    EXPECT_EQ(displayed.size(), 6);
    // Screens that were left have given up their content, and the active one has it exactly once.
    for (const QQuickItem* item : displayed)
        EXPECT_EQ(item->childItems().size(), item == navigator().activeScreen() ? 1 : 0);

    QStringList expected;
    // The first three visits come from start(), the rest from show(LOGIN) and show(REFRESH). Every
    // entry is followed at once by its own leaving; a screen that moved on before its entry was
    // complete would give two entries in a row.
    for (const QString id : {Screen::LOGIN, Screen::BRAND, Screen::CHECK_UPDATE, Screen::LOGIN, Screen::BRAND,
                             Screen::CHECK_UPDATE, Screen::INIT_APP, Screen::HOME, Screen::REFRESH})
        expected << "Entering: " + id << "Leaving: " + id;
    // Home is still active at the end, so its last visit has no leaving line.
    expected << QString("Entering: ") + Screen::HOME;
    EXPECT_EQ(trace.lines().filter(QRegularExpression("^(Entering|Leaving)")), expected);
}

} // namespace
} // namespace velmora
