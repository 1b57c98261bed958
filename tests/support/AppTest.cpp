/*
 * Builds, drives and inspects the running app for the tests that derive from this fixture. The
 * constructor loads the server's settings, which a test may change before start() builds the
 * stage, the fingers and the app in that order. Looking and tapping search the item tree of the
 * stage, while waits for the network go through eventually(), which turns a timeout into a
 * description of what was on display. Animations move when advance() is called.
 */
#include "support/AppTest.h"

#include "constants/Config.h"
#include "constants/SettingsFile.h"
#include "events/NavigationEvent.h"
#include "parsers/DataParser.h"
#include "parsers/GameDataParser.h"
#include "platform/kit/Drawers.h"
#include "platform/storage/ImageCodec.h"
#include "screens/ContentOverlay.h"
#include "screens/SubMenu.h"
#include "state/GameController.h"
#include "vos/PackagePictures.h"

#include <QFile>

namespace velmora {

namespace {

// A file that cannot be opened fails the test but does not stop it; the caller then gets empty
// bytes.
QByteArray packageFile(const QString& path)
{
    QFile file(standin::StandInServer::defaultAssetsFolder() + "/built/package/" + path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

UserVO userOf(const standin::Account& account, const QString& token)
{
    return {.id = account.id,
            .token = token,
            .firstname = account.firstName,
            .lastname = account.lastName,
            .email = account.email,
            .jobTitleID = account.jobTitleId,
            .staffID = account.staffId,
            .brandID = {account.brandIds.begin(), account.brandIds.end()},
            .jobTitle = account.jobTitle,
            .enableNPS = account.npsEnabled,
            .jobRoleID = account.jobRoleId,
            .jobRole = account.jobRole};
}

// Searches depth first and looks at an item after its children, so of two nested items with the
// same name the inner one is found. Among siblings the earlier child wins.
QQuickItem* findShown(QQuickItem& item, const QString& name)
{
    // A hidden item ends the search for its whole subtree. Opacity plays no part: a fully
    // transparent item still counts as shown.
    if (!item.isVisible())
        return nullptr;
    for (QQuickItem* child : item.childItems()) {
        if (QQuickItem* found = findShown(*child, name))
            return found;
    }
    return item.objectName() == name ? &item : nullptr;
}

} // namespace

AppTest::AppTest()
{
    QFile file(sandbox.path() + "/settings.json");
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(server.settings()).toJson());
    // Closing flushes the buffered bytes, which the load on the next line needs.
    file.close();
    settings = SettingsFile::load(file.fileName()).settings.value();
}

AppTest::~AppTest()
{
    // The app ends first, so that requests it makes while closing are still among the refusals
    // checked below.
    stop();
    EXPECT_EQ(server.refusals().join('\n'), "");
}

void AppTest::start(const Phone& phone)
{
    stop();
    clock.purge();
    Config::setSettings(settings);
    deviceInfo.runtime = phone.kind == RuntimeKind::Ios       ? "IOS 1"
                         : phone.kind == RuntimeKind::Android ? "AND 1"
                                                              : "LNX 1";
    // A notch of 0 is reported as no inset at all, not as an inset of 0.
    deviceInfo.topInset = phone.notch > 0 ? std::optional(phone.notch) : std::nullopt;

    // Replacing the stage destroys the old one, so stop() must have ended the app that was shown
    // in it. The fingers are made anew because they keep a reference to their window.
    m_fingers.emplace(m_stage.emplace(phone.size, QSize(Config::DESIGNED_WIDTH, Config::DESIGNED_HEIGHT)));
    m_app.emplace(stage());
    stage().show();
    stage().requestActivate();
    ASSERT_TRUE(eventually([&] { return !screen().isEmpty() && stage().isExposed(); }));
    started();
}

void AppTest::stop()
{
    m_app.reset();
    EXPECT_TRUE(pagesHaveClosed());
}

void AppTest::startSignedIn(const standin::Account& account, const Phone& phone, int brandID)
{
    // Without a stored token the app cannot start as a user left over from an earlier run;
    // signIn() below sets the new one.
    protectedStorage.secret.clear();
    start(phone);
    app().setNotchHeight(phone.notch);
    signIn(account, brandID);
    loadPackage();
    app().getDrawerRef()->setRightDrawer(*app().getDrawerSubMenuScreen());
    app().getDrawerRef()->setBottomDrawer(*app().getDrawerContentOverlayScreen());
}

void AppTest::signIn(const standin::Account& account, int brandID)
{
    const UserVO user = userOf(account, server.token(account));
    app().setUser(user);
    // The saved copy lets a later start() find the user again; setUser() alone serves the current
    // run.
    app().saveUser(user);
    app().setSelectedBrandID(brandID != 0 ? brandID : account.brandIds.value(0));
}

void AppTest::loadPackage()
{
    // The placeholder is replaced in the raw bytes before parsing, so the parsers see the address
    // of this run's server. The pictures below come straight from the package folder, without
    // requests.
    const QJsonObject document =
        QJsonDocument::fromJson(packageFile("config.json").replace("{{ROOT}}", server.root().toUtf8()))
            .object();
    const AppConfigVO appConfig = DataParser::parseAppConfig(document).value();
    const GameConfigVO gameConfig = GameDataParser::parseGameConfig(document).value();
    const auto pictures = std::make_shared<AssetStore>();
    for (const ImageItem& item : packagePictures(appConfig, gameConfig))
        pictures->addTexture(item.filename, Texture(decodeImage(packageFile(item.img))));

    app().setAppConfig(appConfig);
    GameController::getInstance().setGameConfig(gameConfig);
    app().setAppAssetManager(pictures);
}

void AppTest::show(const QString& screenID)
{
    app().getEventController().dispatchEvent(
        NavigationEvent(NavigationEvent::CHANGE_SCREEN, {.screen = screenID}));
}

void AppTest::advance(double seconds)
{
    // Splits the time into frames, with the rest as a last, shorter one: 0.05 becomes 0.02, 0.02
    // and 0.01. Exactly 0.02 skips the loop and is a single frame.
    constexpr double FRAME = 0.02;
    for (; seconds > FRAME; seconds -= FRAME)
        clock.advance(FRAME);
    clock.advance(seconds);
}

QRgb AppTest::pixel(QPointF position)
{
    // The mask drops the alpha byte, so compare the result with a plain 0xRRGGBB value.
    return stage().grabWindow().pixel(position.toPoint()) & RGB_MASK;
}

QString AppTest::dialog()
{
    return stage().topModal() ? stage().topModal()->objectName() : QString();
}

QRectF AppTest::areaOf(const QString& name)
{
    const QQuickItem* item = findShown(*stage().contentItem(), name);
    EXPECT_TRUE(item) << "nothing on display is named " << name.toStdString();
    return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
}

void AppTest::screenshot(const QString& name)
{
    if (const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS"); !folder.isEmpty())
        stage().grabWindow().save(folder + '/' + name + ".png");
}

testing::AssertionResult AppTest::reaches(const QString& screenID)
{
    return eventually([&] { return screen() == screenID; });
}

testing::AssertionResult AppTest::comesToShow(const QString& text)
{
    return eventually([&] { return shows(text); });
}

testing::AssertionResult AppTest::receives(standin::Endpoint endpoint, std::size_t count)
{
    return eventually([&] { return server.requests(endpoint).size() >= count; });
}

QString AppTest::awaitAlert()
{
    const testing::AssertionResult opened = eventually([&] { return dialog() == "alert"; });
    // A timeout comes back as text, so the caller's comparison fails and shows the reason.
    return opened ? textsOf(*stage().topModal()).join(" / ") : QString("no alert: ") + opened.message();
}

testing::AssertionResult AppTest::eventually(const std::function<bool()>& condition)
{
    if (waitUntil(condition))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "still on " << screen().toStdString() << ", showing "
                                       << textsOf(*stage().contentItem()).join(" | ").toStdString();
}

void AppTest::tap(const QString& text)
{
    // While a dialog is open the search is confined to it, so text that lies behind it is not
    // found.
    const QQuickItem& root = stage().topModal() ? *stage().topModal() : stage().content();
    const std::optional<QRectF> area = findText(root, text);
    ASSERT_TRUE(area) << '"' << text.toStdString() << "\" is not among "
                      << textsOf(root).join(" | ").toStdString();
    fingers().tap(area->center());
}

void AppTest::tapObject(const QString& name)
{
    fingers().tap(areaOf(name).center());
}

void AppTest::chooseInDrawer(const QString& row)
{
    tapObject("drawerButton");
    // The drawer stands still unless the clock moves. tap() aims at where the row is at that
    // moment, so the drawer has to arrive first; the second advance lets it close.
    advance(0.5);
    tap(row);
    advance(0.5);
}

} // namespace velmora
