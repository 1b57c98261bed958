/*
 * Passes entries to the shared request log, and turns that log into a mail for support. An export
 * works on one copy of the entries: it puts a header about the user and the app in front of them,
 * and the mail's callback removes that same copy.
 */
#include "services/ApiServiceLogManager.h"

#include "constants/Config.h"
#include "constants/Copy.h"
#include "services/ReportMail.h"
#include "state/AppController.h"
#include "state/RequestLog.h"
#include "utils/NativeAlert.h"

#include <QRegularExpression>

namespace velmora {

namespace {

void notify(const QString& title, const QString& message)
{
    NativeAlert(AppController::getInstance().lifetime()).singleOption(title, message, Copy::OK);
}

QString header(const AppController& app)
{
    const std::optional<UserVO>& user = app.getUser();
    if (!user)
        return "Username not set|StaffID not set|UserID not set|Token not set|Platform not set|Version not "
               "set|Build not set|";

    const bool isIos = app.getDevice() == AppController::IOS;
    // One `arg` call fills all the places in a single pass, so a name that itself contains `%1` is
    // not filled in again. Each field ends with a bar, so the first entry can follow directly.
    return QString("%1 %2|StaffID:%3|UserID:%4|Platform:%5|Version:%6|Build:%7|")
        .arg(user->firstname, user->lastname, user->staffID, QString::number(user->id),
             QString(isIos ? "iOS" : "Android"), Config::VERSION_NUMBER,
             QString::number(isIos ? Config::IOS_BUILD_NUMBER : Config::ANDROID_BUILD_NUMBER));
}

/// The staff id comes from the server, so it names the file only if it can do no more than that.
QString reportFile(const std::optional<UserVO>& user)
{
    // Takes 1 to 60 characters with no leading dot and no slash, backslash, colon or control
    // character: `S000003` gives `qel/S000003.log`, while `../x` or an empty id falls back to
    // `qel/report.log`.
    static const QRegularExpression plainName(R"(\A(?!\.)[^/\\:\p{C}]{1,60}\z)");
    return "qel/" + (user && plainName.match(user->staffID).hasMatch() ? user->staffID : "report") + ".log";
}

} // namespace

void ApiServiceLogManager::add(const QString& body) const
{
    RequestLog::add(body);
}

void ApiServiceLogManager::clear() const
{
    RequestLog::clear();
}

void ApiServiceLogManager::exportLog() const
{
    const AppController& app = AppController::getInstance();
    if (app.getDevice() == AppController::DESKTOP) {
        clear();
        notify("Debug", "running on desktop so dont send email");
        return;
    }

    const QStringList entries = RequestLog::entries();
    const ReportMail mail{
        .file = reportFile(app.getUser()),
        .report = header(app) + entries.join(QString()),
        .recipient = Config::settings().EMAIL_APP_REPORT,
        .subject = "VELMORA App Support",
    };
    // The log can grow while the mail is prepared, so only the captured entries are removed.
    // Without a mail composer the log is kept and nothing is shown.
    mail.send([entries](ReportMail::Outcome outcome) {
        if (outcome == ReportMail::Outcome::ComposerOpened)
            RequestLog::remove(entries);
        else if (outcome == ReportMail::Outcome::Failed)
            notify(Copy::FAIL, Copy::SEND_API_LOG_ERROR);
    });
}

} // namespace velmora
