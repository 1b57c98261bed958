/*
 * Takes start-up from a full cover either to an event for a signed-in user or to a form ready for
 * typing. build() lays the form under the cover, then deals with a pending crash report, waits for
 * protected storage and reads the stored user, strictly in that order. A stored token skips the
 * form without a login request; otherwise the typed details go through login(), and the user that
 * comes back is saved for the next start. Both ways end in LOGGED_IN.
 */
#include "screens/login/Login.h"

#include "constants/Copy.h"
#include "parsers/DataParser.h"
#include "platform/device/CrashCapture.h"
#include "platform/device/DeviceInfo.h"
#include "platform/storage/ProtectedStorage.h"
#include "platform/text/TextField.h"
#include "screens/login/AccountForm.h"
#include "screens/login/BuildNumber.h"
#include "screens/login/LoadingView.h"
#include "services/ApiService.h"
#include "services/CrashReportManager.h"
#include "ui/Design.h"
#include "utils/ExternalLink.h"
#include "utils/PushNotificationManager.h"

namespace velmora {

namespace {

constexpr QLatin1String LOGGED_IN{"loginscreen_loggedin"};
constexpr QLatin1String CRASH_OFFER{
    "We have noticed that the VELMORA app has logged some performance issues. Sending this report will help "
    "us to improve the VELMORA app experience."};

constexpr int TEST_NOTCH_HEIGHT = 100;
constexpr double RESET_LINK_SHARE = 0.4;
constexpr double HELP_LINK_SHARE = 0.3;
constexpr int VERSION_HEIGHT = 45;
constexpr int VERSION_MARGIN = 10;

int checkDeviceNotch()
{
    // A cut-out reported by the device wins. The test height of 100 applies only when none is
    // reported and TEST_NOTCH is set.
    return DeviceInfo::current().cutOutTopInset().value_or(Config::settings().TEST_NOTCH ? TEST_NOTCH_HEIGHT
                                                                                         : 0);
}

void addVersionLabel(DisplayObject& form)
{
    const int left = px(Config::DEFAULT_PADDING);
    form.addAt<TextField>(
            left, form.height() - px(VERSION_HEIGHT) - px(VERSION_MARGIN), form.width() - left,
            px(VERSION_HEIGHT), QString("v%1:b%2").arg(Config::VERSION_NUMBER).arg(buildNumber()),
            textFormat(Font::Regular, Config::DEFAULT_FONT_EXTRA_SMALL, Config::DEFAULT_WHITE, ALIGN_LEFT))
        .setTouchable(false);
}

void carryOverViewedIDs(UserVO& user, const std::optional<UserVO>& stored)
{
    // The IDs in the downloaded user are overwritten either way: the same user keeps what was
    // stored here, while a first or different user gets -1 for each.
    const bool isSameUser = stored && stored->id == user.id;
    for (const ViewedID& viewed : VIEWED_IDS)
        user.*viewed.member = isSameUser ? (*stored).*viewed.member : -1;
}

} // namespace

void Login::build()
{
    app().setNotchHeight(checkDeviceNotch());
    buildForm();
    // Added after the form, so that it lies over it while the stored user is looked up.
    m_cover = &view().add<LoadingView>(stageWidth(), stageHeight(), Config::DEFAULT_WHITE, 0x000000, "");
    m_cover->show();
    initCrashReportManager();
}

void Login::buildForm()
{
    auto& form = view().add<AccountForm>("Welcome", Config::DEFAULT_FONT_EXTRA_LARGE);
    m_email = &form.addEmailField();
    m_password = &form.addPasswordField();
    form.addButton("LOGIN", [this] { loginTouched(); });
    form.addLink("SET-UP/\nRESET PASSWORD", Qt::AlignLeft, RESET_LINK_SHARE,
                 raising("loginscreen_recoverpassword"));
    form.addLink("TROUBLE\nLOGGING IN?", Qt::AlignRight, HELP_LINK_SHARE,
                 [] { openMailLink(Config::settings().EMAIL_SUPPORT, "VELMORA Support"); });
    addVersionLabel(form);
}

void Login::initCrashReportManager()
{
    // Every way out of the crash question comes through here, so postInit() doesn't read the
    // stored user before protected storage is ready.
    const auto carryOn = [this] { ProtectedStorage::current().whenReady(visit(), [this] { postInit(); }); };
    const CrashReportManager* reports = app().getCrashReportManager();
    if (!reports->hasPendingExceptions(CrashReportManager::NATIVE)) {
        carryOn();
        return;
    }

    // Runs after YES and NO alike, so the same crash isn't offered again at the next start.
    const auto purge = [carryOn] {
        CrashCapture::current().purge();
        carryOn();
    };
    // The report is put together as this lambda is made, before the question is shown; YES submits
    // it and only then purges.
    const auto send = [reports, purge,
                       report = reports->processPendingExceptions(CrashReportManager::NATIVE)] {
        reports->submitLog(report);
        purge();
    };
    alert().doubleOption("Send report", CRASH_OFFER, Copy::YES, Copy::NO, send, purge);
}

void Login::postInit()
{
    const std::optional<UserVO> storedUser = app().loadUser();
    if (!storedUser || storedUser->email.isNull()) {
        // These settings only fill in the fields; LOGIN still has to be tapped.
        showLoginUI(Config::settings().AUTO_LOGIN_EMAIL, Config::settings().AUTO_LOGIN_PASSWORD);
    } else if (storedUser->token.isEmpty()) {
        showLoginUI(storedUser->email, {});
    } else {
        // The user is set before LOGGED_IN is raised, so whoever handles the event finds one in
        // place.
        app().setUser(storedUser);
        checkInternet(raising(LOGGED_IN), [this] { noInternetAvailable(); });
    }
}

void Login::showLoginUI(const QString& email, const QString& password)
{
    m_email->setText(email);
    m_password->setText(password);
    m_cover->hide();
}

void Login::loginTouched()
{
    // A second tap while the screen is busy would otherwise send a second login.
    if (isBusy())
        return;
    const QString email = AccountForm::entry(*m_email);
    const QString password = AccountForm::entry(*m_password);
    if (email.isEmpty())
        alert().singleOption(Copy::EMPTY_FIELD, Copy::MISSING_EMAIL, Copy::OK);
    else if (password.isEmpty())
        alert().singleOption(Copy::EMPTY_FIELD, Copy::MISSING_PASSWORD, Copy::OK);
    else
        checkInternet([this, email, password] { login(email, password); }, [this] { noInternetAvailable(); });
}

void Login::login(const QString& email, const QString& password)
{
    // The first lambda holds both strings by reference, so it must run before login() returns.
    request<ApiService>([&](ApiService& client) { client.login(email, password); },
                        [this](const ApiEvent& outcome) { loginRequestSuccess(outcome); });
}

void Login::loginRequestSuccess(const ApiEvent& outcome)
{
    UserVO downloadedUser = DataParser::parseUser(outcome.data);
    // This has to come before saveUser(), which replaces the stored user that the IDs are taken
    // from.
    carryOverViewedIDs(downloadedUser, app().loadUser());
    app().setUser(downloadedUser);
    app().saveUser(downloadedUser);
    if (PushNotificationManager* push = app().getPushNotificationManager())
        push->updateUserDetailsTag(user().firstname, user().lastname, user().email, user().customTags);
    raise(LOGGED_IN);
}

void Login::requestFailed(const ApiEvent& outcome)
{
    // The email stays, so only the password has to be typed again.
    m_password->setText({});
    showFailure(outcome.errorText());
}

void Login::noInternetAvailable()
{
    // With a stored token the cover is still up at this point, and without this the form would
    // stay out of reach.
    showNoConnection([this] { m_cover->hide(); });
}

} // namespace velmora
