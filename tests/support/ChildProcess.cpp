/*
 * Runs shell scripts as child processes with a small, fixed environment and returns their standard
 * output. Both script functions go through run(), which fails the test on a timeout or a non-zero
 * exit code.
 */
#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora {

namespace {

QByteArray run(const QString& program, const QStringList& arguments)
{
    const QTemporaryDir runtimeFolder;
    QProcessEnvironment environment;
    // The environment starts empty, so a variable that is not inserted here does not reach the
    // child.
    for (const char* name :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "TMPDIR"})
        environment.insert(name, qEnvironmentVariable(name));
    environment.insert("PATH", QCoreApplication::applicationDirPath() + ':' + qEnvironmentVariable("PATH"));
    environment.insert("XDG_RUNTIME_DIR", runtimeFolder.path());
    environment.insert("LANG", "C.UTF-8");

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120'000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

} // namespace

QString testProgram(const QString& name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

QByteArray runScript(const QString& script)
{
    // With -e the script stops at the first failing command, whose status run() then sees as the
    // exit code.
    return run("sh", {"-ec", script});
}

QByteArray runScriptOnNewBus(const QString& script)
{
    // A sandbox keeps HOME in its "home" folder, as scripts/isolated does in the folder of its --home.
    const QString sandbox = QFileInfo(qEnvironmentVariable("HOME")).path();
    // HOME is the folder "home" inside the sandbox, so its parent is passed: /tmp/x/home gives
    // /tmp/x.
    return run(testProgram("isolated"), {"--bus", "--home", sandbox, "sh", "-ec", script});
}

} // namespace velmora
