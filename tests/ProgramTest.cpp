/*
 * Starts the built program as a child process and judges it by its exit status, its two output
 * streams and, where it can draw, a picture of its screen. Settings files are written into a
 * temporary folder that lasts as long as the test. Runs without a display go through run(), which
 * gives the child an environment of its own. Runs with a display go through signInScreen(), whose
 * pictures are then compared pixel by pixel.
 */
#include "support/ChildProcess.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::HasSubstr;

// The faulty variants are cut from this text by replacing and removing parts. It must therefore
// keep a single opening brace, an https address in BASE_URL, and SUPPORT_PHONE after a comma.
constexpr QLatin1String SOUND_SETTINGS{R"({
    "BASE_URL": "https://app.example.com/", "CONFIG_ROOT": "https://app.example.com/",
    "BASE_ACCOUNT_URL": "https://account.example.com/", "BASE_ADMIN_URL": "https://admin.example.com/",
    "EMAIL_SUPPORT": "a@example.com", "EMAIL_ENQUIRIES": "b@example.com", "EMAIL_APP_REPORT": "c@example.com",
    "SUPPORT_PHONE": "01632 960000"})"};

/// Servers on loopback that nobody serves, so that nothing leaves the machine.
constexpr QLatin1String LOOPBACK_SETTINGS{R"({
    "BASE_URL": "http://127.0.0.1:9/", "CONFIG_ROOT": "http://127.0.0.1:9/",
    "BASE_ACCOUNT_URL": "http://127.0.0.1:9/", "BASE_ADMIN_URL": "http://127.0.0.1:9/",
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
        // An ASSERT can't be used in a function that returns a value, so a failure here is
        // recorded and the test goes on.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content.toUtf8());
        return out.fileName();
    }

    [[nodiscard]] Outcome run(const QStringList& arguments) const
    {
        // Built from nothing rather than copied from the caller, so that no DISPLAY or Qt variable
        // of the developer's session reaches the child.
        QProcessEnvironment environment;
        // The default settings path has to fall inside the temporary folder, or a settings file in
        // the user's own home could change the result.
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
        // The line end after the last message leaves an empty piece when split. Without this, one
        // printed line would count as two.
        lines.removeAll({});
        return {process.exitCode(), process.readAllStandardOutput(), lines};
    }

    QTemporaryDir folder;
};

TEST_F(ProgramTest, BadUsageEndsWithOneLineThatNamesItAndStatusTwo)
{
    const QString sound = file("sound.json", SOUND_SETTINGS);
    // The row without arguments relies on nothing having been written at the default settings
    // path. The extra member goes in right after the opening brace, and the pattern for the short
    // file removes the comma along with the member, so both texts remain valid JSON and fail for
    // the member alone.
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
        // Has to stop the test here, because the next line reads the first element of the list.
        ASSERT_EQ(outcome.errorLines.size(), 1);
        EXPECT_THAT(outcome.errorLines[0].toStdString(), HasSubstr(culprit));
    }
}

TEST_F(ProgramTest, SoundSettingsWithoutADisplayEndWithOneClearLine)
{
    // Options and settings are both good, so the run gets as far as the display and ends with 1,
    // not with the 2 of bad usage.
    const Outcome outcome = run({"--settings", file("sound.json", SOUND_SETTINGS), "--device", "ios"});
    EXPECT_EQ(outcome.status, 1);
    ASSERT_EQ(outcome.errorLines.size(), 1);
    EXPECT_THAT(outcome.errorLines[0].toStdString(), HasSubstr("cannot open a display"));
}

struct Shown {
    /// "running", or "ended" if the app ended before its sign-in screen settled, then each line that it
    /// printed on standard error other than its debug trace.
    QList<QByteArray> lines;
    QImage screen;
};

/// The app's sign-in screen, once it has settled, on an X server of its own, with `environment` set.
Shown signInScreen(const QString& environment, const QString& settings, const QString& picture)
{
    // The three values are filled in by one call to arg(), so a percent sign inside a path is not
    // taken for another placeholder.
    const QString script =
        QString("%1 isolated --display 540x960 app_shot %2 'Entering: Screen.LOGIN' velmora "
                "--settings %3 --size 540x960")
            .arg(environment, picture, settings);
    QList<QByteArray> lines = runScript(script).split('\n');
    lines.removeAll({});
    return {lines, QImage(picture)};
}

/// The largest difference between the two in one channel of one pixel, or 256 if their sizes differ.
int largestDifference(const QImage& one, const QImage& other)
{
    // A channel can differ by 255 at most, so 256 exceeds the result of any real comparison. Two
    // null images have equal sizes and give 0, so callers must first make sure that there is a
    // picture.
    if (one.size() != other.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            // Opacity is left out. For the colours (10, 20, 30) and (12, 20, 25) the differences
            // are 2, 0 and 5, and 5 is kept.
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return largest;
}

TEST_F(ProgramTest, WhereTheDisplayOffersNoOpenGLTheSoftwareRendererDrawsAsOpenGLDoesAndOneLineSaysSo)
{
    const QString settings = file("loopback.json", LOOPBACK_SETTINGS);
    const Shown withOpenGL = signInScreen("", settings, folder.filePath("opengl.png"));
    ASSERT_EQ(withOpenGL.lines, QList<QByteArray>{"running"});
    // Two blank pictures would agree with each other and prove nothing. Comparing with black first
    // shows that some pixel has a channel above 200, and it also fails if no picture was loaded.
    QImage black(withOpenGL.screen.size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    ASSERT_GT(largestDifference(withOpenGL.screen, black), 200) << "a picture, not a plain ground";

    const struct {
        const char* environment;
        QList<QByteArray> lines;
    } cases[] = {
        {"QT_XCB_GL_INTEGRATION=none",
         {"running", "velmora: the display offers no OpenGL, so the software renderer draws"}},
        // The user's own choice needs no word.
        {"QT_XCB_GL_INTEGRATION=none QT_QUICK_BACKEND=software", {"running"}},
    };
    // Numbers the picture files 1.png and 2.png, so that a run can't be judged by the picture of
    // the one before.
    int run = 0;
    for (const auto& [environment, lines] : cases) {
        SCOPED_TRACE(environment);
        const Shown shown =
            signInScreen(environment, settings, folder.filePath(QString("%1.png").arg(++run)));
        EXPECT_EQ(shown.lines, lines);
        // They scale pictures each in its own way.
        EXPECT_LE(largestDifference(shown.screen, withOpenGL.screen), 8);
    }
}

TEST_F(ProgramTest, HelpAndVersionGoToStandardOutput)
{
    // These runs have neither a display nor a settings file, so status 0 also shows that both
    // options are answered before either is needed.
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
