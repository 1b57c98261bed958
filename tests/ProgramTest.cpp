#include "support/ChildProcess.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::HasSubstr;

constexpr QLatin1String SOUND_SETTINGS{R"({
    "BASE_URL": "https://app.example.com/", "CONFIG_ROOT": "https://app.example.com/",
    "BASE_ACCOUNT_URL": "https://account.example.com/", "BASE_ADMIN_URL": "https://admin.example.com/",
    "EMAIL_SUPPORT": "a@example.com", "EMAIL_ENQUIRIES": "b@example.com", "EMAIL_APP_REPORT": "c@example.com",
    "SUPPORT_PHONE": "01632 960000"})"};

struct Outcome {
    int status = -1;
    QByteArray output;
    QList<QByteArray> errorLines;
};

/// Runs the app itself, as a user would from a terminal that has no display.
class ProgramTest : public testing::Test
{
protected:
    [[nodiscard]] QString file(const QString& name, const QString& content) const
    {
        QFile out(folder.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content.toUtf8());
        return out.fileName();
    }

    [[nodiscard]] Outcome run(const QStringList& arguments) const
    {
        QProcessEnvironment environment;
        environment.insert("HOME", folder.path());
        environment.insert("XDG_CONFIG_HOME", folder.path());
        environment.insert("XDG_RUNTIME_DIR", folder.path());
        environment.insert("PATH", qEnvironmentVariable("PATH"));
        environment.insert("LANG", "C.UTF-8");

        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(testProgram("velmora"), arguments);
        EXPECT_TRUE(process.waitForFinished(60'000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        QList<QByteArray> lines = process.readAllStandardError().split('\n');
        lines.removeAll({});
        return {process.exitCode(), process.readAllStandardOutput(), lines};
    }

    QTemporaryDir folder;
};

TEST_F(ProgramTest, BadUsageEndsWithOneLineThatNamesItAndStatusTwo)
{
    const QString sound = file("sound.json", SOUND_SETTINGS);
    const std::pair<QStringList, const char*> cases[] = {
        {{"--size", "1x1"}, "1x1"},
        {{"--device", "watch"}, "watch"},
        {{"--settings", folder.filePath("absent.json")}, "absent.json"},
        {{}, "settings.json"},
        {{"--settings", file("broken.json", "{\"BASE_URL\": ")}, "broken JSON"},
        {{"--settings", file("list.json", "[]")}, "one JSON object"},
        {{"--settings", file("extra.json", QString(SOUND_SETTINGS).replace("{", "{\"COLOUR\": 1,"))},
         "\"COLOUR\""},
        {{"--settings",
          file("plain.json",
               QString(SOUND_SETTINGS).replace("https://app.example.com", "http://app.example.com"))},
         "BASE_URL"},
        {{"--settings",
          file("short.json",
               QString(SOUND_SETTINGS).remove(QRegularExpression(R"(,\s*"SUPPORT_PHONE": "[^"]*")")))},
         "SUPPORT_PHONE is missing"},
        {{"--settings", sound, "stray"}, "stray"},
    };
    for (const auto& [arguments, culprit] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.output, "");
        ASSERT_EQ(outcome.errorLines.size(), 1);
        EXPECT_THAT(outcome.errorLines[0].toStdString(), HasSubstr(culprit));
    }
}

TEST_F(ProgramTest, SoundSettingsWithoutADisplayEndWithOneClearLine)
{
    const Outcome outcome = run({"--settings", file("sound.json", SOUND_SETTINGS), "--device", "ios"});
    EXPECT_EQ(outcome.status, 1);
    ASSERT_EQ(outcome.errorLines.size(), 1);
    EXPECT_THAT(outcome.errorLines[0].toStdString(), HasSubstr("cannot open a display"));
}

TEST_F(ProgramTest, HelpAndVersionGoToStandardOutput)
{
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "velmora 2.10\n");
    EXPECT_TRUE(version.errorLines.isEmpty());

    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output.toStdString(), HasSubstr("--settings FILE"));
}

} // namespace
} // namespace velmora
