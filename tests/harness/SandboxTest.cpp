#include "support/Sandbox.h"

#include "support/ChildProcess.h"

#include <QProcess>
#include <QStandardPaths>

#include <gmock/gmock.h>
#include <unistd.h>

namespace velmora {
namespace {

// The file goes with the process's own /dev/shm, but is named with the test that left it, and fails the run.
// Declared first, the test runs before the others in its process.
TEST(SharedMemoryWatch, NamesAFileLeftInTheProcesssOwnSharedMemoryWithTheTestThatLeftItAndFails)
{
    const QString name =
        "SharedMemoryWatch.NamesAFileLeftInTheProcesssOwnSharedMemoryWithTheTestThatLeftItAndFails";
    // In the process that the test starts, it only leaves the file there.
    if (qEnvironmentVariableIsSet("VELMORA_LEAVE_IN_SHM")) {
        QFile file("/dev/shm/velmora-left-behind");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        return;
    }
    if (const QString why = Sandbox::whyNoOwnSharedMemory(); !why.isEmpty())
        GTEST_SKIP() << "no /dev/shm of its own can be made here: " << why.toStdString();
    QProcess tests;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VELMORA_LEAVE_IN_SHM", "1");
    tests.setProcessEnvironment(environment);
    tests.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Sandbox.HoldsEvery*:" + name});
    ASSERT_TRUE(tests.waitForFinished(60'000));
    EXPECT_THAT(tests.readAllStandardError().split('\n'),
                testing::Contains(
                    ("Left in /dev/shm: velmora-left-behind (first seen after " + name + ")").toUtf8()));
    EXPECT_EQ(tests.exitCode(), 1);
    EXPECT_FALSE(QFile::remove("/dev/shm/velmora-left-behind")) << "it was written in the caller's /dev/shm";
}

TEST(Sandbox, HoldsEveryFolderThatATestWritesIn)
{
    const Sandbox sandbox;
    QTemporaryDir made;
    for (const QString& folder :
         {QStandardPaths::writableLocation(QStandardPaths::HomeLocation),
          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
          QStandardPaths::writableLocation(QStandardPaths::CacheLocation),
          qEnvironmentVariable("XDG_STATE_HOME"),
          QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), QDir::tempPath(), made.path()})
        EXPECT_TRUE(folder.startsWith(sandbox.path() + '/')) << folder.toStdString();
    EXPECT_EQ(QFile::permissions(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
                  & (QFile::ReadGroup | QFile::ReadOther),
              QFile::Permissions());
}

QByteArray mountNamespace(pid_t process)
{
    char target[64] = {};
    return readlink(qPrintable(QString("/proc/%1/ns/mnt").arg(process)), target, sizeof target - 1) > 0
               ? QByteArray(target)
               : QByteArray();
}

// And the web engine's shared memory files: wherever one can be made, the tests' process has a /dev/shm of
// its own, the last one mounted there, in a mount namespace that its parent does not share.
TEST(Sandbox, GivesTheTestsTheirOwnSharedMemoryWhereOneCanBeMade)
{
    if (const QString why = Sandbox::whyNoOwnSharedMemory(); !why.isEmpty())
        GTEST_SKIP() << "no /dev/shm of its own can be made here: " << why.toStdString();
    QFile mounts("/proc/self/mountinfo");
    ASSERT_TRUE(mounts.open(QIODevice::ReadOnly));
    QByteArray shm;
    for (const QByteArray& line : mounts.readAll().split('\n')) {
        if (line.split(' ').value(4) == "/dev/shm")
            shm = line.split(' ').value(line.split(' ').indexOf("-") + 2);
    }
    EXPECT_EQ(shm, "velmora-shm");
    EXPECT_NE(mountNamespace(getpid()), mountNamespace(getppid()));
    EXPECT_FALSE(mountNamespace(getpid()).isEmpty());
}

// Its standard error goes with the rest, so that a line that the bus or the keyring prints breaks the count.
TEST(Isolated, LeavesNeitherItsFoldersNorItsKeyringBehindAndPrintsNothingOfItsOwn)
{
    const QList<QByteArray> printed = runScript(R"(
        exec 2>&1
        isolated --bus sh -ec 'echo "$HOME"; echo "$XDG_RUNTIME_DIR"
            dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.secrets'
        isolated sh -c 'exit 3' || echo "status $?"
        )")
                                          .simplified()
                                          .split(' ');
    ASSERT_EQ(printed.size(), 6) << printed.join(' ').toStdString();
    const QString home = printed[0], runtime = printed[1], keyring = printed[3];
    EXPECT_TRUE(home.startsWith(QDir::tempPath() + "/velmora-isolated.")) << home.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(home).path()));
    EXPECT_FALSE(QFileInfo::exists(runtime));
    EXPECT_FALSE(QFileInfo::exists("/proc/" + keyring)) << "the keyring still runs";
    EXPECT_EQ(printed.mid(4, 2), (QList<QByteArray>{"status", "3"}));
}

// Wherever one can be made, a file left in its own /dev/shm goes with it, but is named, and fails the run.
TEST(Isolated, GivesItsCommandItsOwnSharedMemoryWhereOneCanBeMadeAndNamesAFileLeftThere)
{
    if (const QString why = Sandbox::whyNoOwnSharedMemory(); !why.isEmpty())
        GTEST_SKIP() << "no /dev/shm of its own can be made here: " << why.toStdString();
    const QByteArray printed = runScript(R"(
        exec 2>&1
        isolated sh -c 'echo > /dev/shm/velmora-left-behind' || echo "status $?"
        )");
    EXPECT_EQ(printed.simplified(), "isolated: left in /dev/shm: velmora-left-behind status 1");
    EXPECT_FALSE(QFile::remove("/dev/shm/velmora-left-behind")) << "it was written in the caller's /dev/shm";
}

} // namespace
} // namespace velmora
