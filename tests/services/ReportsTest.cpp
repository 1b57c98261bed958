/*
 * Runs the request-log export and the crash-report manager against fakes, and checks the mails,
 * the files on disk, the alerts and what is left in the log. On a phone the sending ends after the
 * call returns, so a test starts it, waits for a mail, an alert or a file, and then looks at the
 * state. The fixtures prepare one log entry or one pending crash.
 */
#include "platform/storage/Files.h"
#include "services/ApiServiceLogManager.h"
#include "services/CrashReportManager.h"
#include "state/RequestLog.h"
#include "support/StateFixture.h"
#include "support/Wait.h"
#include "support/fakes/FakeCrashCapture.h"
#include "support/fakes/FakeDeviceInfo.h"
#include "support/fakes/FakeLauncher.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Reports : public StateFixture
{
protected:
    Reports()
    {
        Config::setSettings(
            {.EMAIL_SUPPORT = "support@example.com", .EMAIL_APP_REPORT = "reports@example.com"});
        app().setDevice(AppController::IOS);
    }

    // Empties the fake's list first, so a mail from an earlier loop round cannot satisfy the wait.
    // Call it right after the action with no waiting in between, as a mail recorded before this
    // call is dropped.
    Launcher::Mail nextMail()
    {
        launcher.mails.clear();
        EXPECT_TRUE(waitUntil([&] { return !launcher.mails.empty(); }));
        return launcher.mails.at(0);
    }

    static QString document(const QString& name) { return Files::documentsFolder() + '/' + name; }
    static QString contentOf(const QString& name)
    {
        return Files::read(document(name)).value_or("no such file");
    }

    FakeLauncher launcher;
};

class LogExport : public Reports
{
protected:
    LogExport() { RequestLog::add("first"); }

    // A failed assertion ends this helper alone, before the missing alert would be read; the
    // caller's next lines still run.
    void expectErrorAlertAndLogKept()
    {
        ASSERT_TRUE(waitUntil([&] { return dialogs.alert().has_value(); }));
        EXPECT_THAT(*dialogs.alert(),
                    FieldsAre("Request Failed", "Could not send Report, please check your email is working",
                              ElementsAre("OK")));
        EXPECT_THAT(RequestLog::entries(), SizeIs(1));
    }
};

TEST_F(LogExport, MailsTheHeaderAndTheLogThenClearsIt)
{
    // If the header were filled by chained QString::arg calls, a later value would replace the
    // "%3" in the last name. The token has no place in the expected header.
    app().setUser(
        UserVO{.id = 17, .token = "secret-token", .firstname = "Zoë", .lastname = "%3", .staffID = "S 1"});
    for (const auto& [device, platform] :
         {std::pair{AppController::IOS, "iOS"}, {AppController::ANDROID, "Android"}}) {
        app().setDevice(device);
        RequestLog::add("more");
        // Taken before the export, which clears the log. It holds two entries in the first round
        // and one in the second.
        const QString log = RequestLog::entries().join("");
        ApiServiceLogManager().exportLog();

        EXPECT_THAT(nextMail(), FieldsAre("reports@example.com", "VELMORA App Support", "",
                                          ElementsAre(FieldsAre(document("qel/S 1.log"), "text/plain"))));
        EXPECT_EQ(contentOf("qel/S 1.log"), QString("Zoë %3|StaffID:S 1|UserID:17|Platform:") + platform
                                                + "|Version:2.10|Build:27|" + log);
        EXPECT_THAT(RequestLog::entries(), IsEmpty());
    }
}

TEST_F(LogExport, WithoutAUserSaysSo)
{
    ApiServiceLogManager().exportLog();
    nextMail();
    // Compares the start alone, as the entry's time varies. The closing line break is the one that
    // opens the first log entry.
    EXPECT_TRUE(contentOf("qel/report.log")
                    .startsWith("Username not set|StaffID not set|UserID not set|Token not set|Platform not "
                                "set|Version not set|Build not set|\r\n"));
}

TEST_F(LogExport, AStaffIdThatIsNoPlainFileNameDoesNotNameTheFile)
{
    // Empty, path-like, with a control character, or longer than the 255 bytes that common file
    // systems allow a name. From the second round on the log is empty, and a mail is still
    // expected.
    for (const QString& id : QStringList{"", "../outside", "/absolute", "a/b", "a\\b", "..", "a\nb",
                                         QString("a") + QChar(0), QString(300, 'x')}) {
        app().setUser(UserVO{.staffID = id});
        ApiServiceLogManager().exportLog();
        EXPECT_EQ(nextMail().attachments.at(0).path, document("qel/report.log")) << id.toStdString();
    }
}

TEST_F(LogExport, KeepsEntriesThatTheReportDoesNotHold)
{
    // The export takes its entries at the call, so one added before the mail goes out must stay.
    // In the second round signing out empties the log in between: one entry was exported and one
    // new entry is there, so removing as many as were exported would lose the new one.
    for (const bool signsOutMeanwhile : {false, true}) {
        ApiServiceLogManager().exportLog();
        if (signsOutMeanwhile)
            app().logoutUser();
        const QString later = signsOutMeanwhile ? "after signing out" : "later";
        RequestLog::add(later);
        nextMail();

        EXPECT_FALSE(contentOf("qel/report.log").contains(later));
        ASSERT_THAT(RequestLog::entries(), SizeIs(1));
        EXPECT_TRUE(RequestLog::entries().at(0).contains(later));
    }
}

TEST_F(LogExport, AComposerThatFailsIsReported)
{
    launcher.opens = false;
    ApiServiceLogManager().exportLog();
    expectErrorAlertAndLogKept();
}

TEST_F(LogExport, AFileThatCannotBeWrittenIsReported)
{
    // With a plain file at this path the folder cannot be made, so the export fails before it
    // reaches the composer.
    Files::write(document("qel"), "a file in the folder's place");
    ApiServiceLogManager().exportLog();
    expectErrorAlertAndLogKept();
    EXPECT_THAT(launcher.mails, IsEmpty());
}

TEST_F(LogExport, WithoutAComposerOnlyWritesTheFile)
{
    launcher.hasComposer = false;
    ApiServiceLogManager().exportLog();
    ASSERT_TRUE(waitUntil([] { return Files::exists(document("qel/report.log")); }));
    // Nothing more is due after the file, so this pause gives an unwanted mail or alert time to
    // turn up.
    waitFor(std::chrono::milliseconds(50));
    EXPECT_THAT(launcher.mails, IsEmpty());
    EXPECT_THAT(dialogs.alerts, IsEmpty());
    EXPECT_THAT(RequestLog::entries(), SizeIs(1));
}

TEST_F(LogExport, OnTheDesktopOnlyClearsTheLog)
{
    app().setDevice(AppController::DESKTOP);
    ApiServiceLogManager().exportLog();
    EXPECT_THAT(dialogs.alert().value(),
                FieldsAre("Debug", "running on desktop so dont send email", ElementsAre("OK")));
    EXPECT_THAT(RequestLog::entries(), IsEmpty());
}

class CrashReports : public Reports
{
protected:
    CrashReports()
    {
        capture.report = {crashTime.toMSecsSinceEpoch(), "SIGSEGV", "Bad address", "#0 a\n#1 b"};
    }

    [[nodiscard]] QString report() const
    {
        return manager.processPendingExceptions(CrashReportManager::NATIVE);
    }

    QDateTime crashTime{{2020, 1, 7}, {9, 5, 3}};
    FakeCrashCapture capture;
    FakeDeviceInfo device;
    CrashReportManager manager;
};

TEST_F(CrashReports, DescribeTheDeviceAndTheCrashWithoutPurgingIt)
{
    device.deviceDetails = {"B", "M", "D", std::nullopt, 2020, "P", QSize(3, 4), "N", "T", "V", std::nullopt};
    EXPECT_EQ(report(),
              "NATIVE_EXCEPTION\nbrand:B\nmanufacturer:M\ndevice:D\nmodel:null\nyearClass:2020\nproduct:"
              "P\nscreenWidth:3\nscreenHeight:4\nosName:N\nosType:T\nosVersion:V\nosApiLevel:null\nTimestamp:"
                  + reportTimeText(crashTime) + "\nName:SIGSEGV\nReason:Bad address\nReport:#0 a\n#1 b");
    EXPECT_TRUE(manager.hasPendingExceptions(CrashReportManager::NATIVE));
    EXPECT_FALSE(manager.hasPendingExceptions(1));

    device.deviceDetails.reset();
    // Without details, the twelve lines from brand to osApiLevel read "unknown"; the screen size
    // accounts for two of them.
    EXPECT_EQ(report().count(":unknown\n"), 12);

    capture.purge();
    EXPECT_EQ(report(), "");
}

TEST_F(CrashReports, AreMailedToTheSupportDeskInAFileThatIsReplaced)
{
    // The longer text goes first: writing "short" over it without truncating would leave "shortg
    // report".
    for (const auto& [kind, text] :
         {std::pair{AppController::IOS, "a long report"}, {AppController::ANDROID, "short"}}) {
        app().setDevice(kind);
        manager.submitLog(text);
        EXPECT_THAT(nextMail(),
                    FieldsAre("support@example.com", "VELMORA Support", testing::Ne(""),
                              ElementsAre(FieldsAre(document("qelvelmora/performance.log"), "text/plain"))));
        EXPECT_EQ(contentOf("qelvelmora/performance.log"), text);
    }
}

TEST_F(CrashReports, AreCapturedOnlyOnAPhone)
{
    app().setDevice(AppController::DESKTOP);
    manager.nativeInitUncaughtExceptionHandler();
    EXPECT_FALSE(capture.installed);
    // The fake still holds its report, so it is the device kind that hides it.
    EXPECT_FALSE(manager.hasPendingExceptions(CrashReportManager::NATIVE));

    app().setDevice(AppController::ANDROID);
    manager.nativeInitUncaughtExceptionHandler();
    EXPECT_TRUE(capture.installed);
}

} // namespace
} // namespace velmora
