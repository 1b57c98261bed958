/*
 * Crashes a child program in four ways and reads back the report that each crash leaves. The crash
 * happens in another process, so the report has to outlive that process to reach the capture
 * object here. Each round purges its report, because the next one starts by requiring that none is
 * pending.
 */
#include "platform/device/linux/LinuxCrashCapture.h"

#include "support/ChildProcess.h"
#include "support/Sandbox.h"

#include <QDateTime>
#include <QProcess>

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(LinuxCrashCapture, KeepsTheReportOfARealCrashUntilItIsPurged)
{
    const struct {
        QString way;
        QString name;
        QString reason;
    } crashes[] = {{"write", "SIGSEGV", "Invalid memory access"},
                   {"recurse", "SIGSEGV", "Invalid memory access"},
                   {"abort", "SIGABRT", "Aborted"},
                   {"throw", "Uncaught exception", "two\nlines"}};

    const Sandbox sandbox;
    LinuxCrashCapture capture;
    for (const auto& [way, name, reason] : crashes) {
        SCOPED_TRACE(qPrintable(way));
        ASSERT_FALSE(capture.pendingReport());
        const qint64 start = QDateTime::currentMSecsSinceEpoch();
        // QProcess::execute() returns -1 for a process that crashed and -2 for one that could not
        // be started, so a missing program fails here too.
        EXPECT_EQ(QProcess::execute(testProgram("crasher"), {way}), -1) << "The process must die of a signal";

        const std::optional<CrashCapture::Report> report = capture.pendingReport();
        ASSERT_TRUE(report);
        EXPECT_EQ(report->name, name);
        EXPECT_EQ(report->reason, reason);
        EXPECT_TRUE(start <= report->timestamp && report->timestamp <= QDateTime::currentMSecsSinceEpoch());
        // Counting the program's name keeps the check free of addresses and function names, which
        // vary between builds.
        EXPECT_GE(report->stackTrace.count("crasher"), 3);
        capture.purge();
    }
}

} // namespace
} // namespace velmora
