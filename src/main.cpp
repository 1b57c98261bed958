#include "AppMain.h"
#include "CommandLine.h"
#include "constants/Config.h"
#include "constants/SettingsFile.h"
#include "embeddedContent/EmbeddedAssets.h"
#include "platform/LinuxServices.h"
#include "platform/core/Random.h"
#include "platform/core/RealTimeClock.h"
#include "platform/dialogs/DrawnDialogs.h"
#include "platform/display/Renderer.h"
#include "platform/text/Theme.h"
#include "platform/web/WebView.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
/// Without this a sanitizer build aborts inside the web engine when a page closes.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
#endif

using namespace velmora;

namespace {

constexpr int EXIT_BAD_USAGE = 2;

int fail(const QString& message, int status)
{
    std::fprintf(stderr, "velmora: %s\n", qUtf8Printable(message));
    return status;
}

/// 540x960, or the largest 9:16 that fits the screen.
QSize defaultWindowSize()
{
    constexpr QSize PREFERRED(540, 960);
    const QSize room = QGuiApplication::primaryScreen()->availableSize();
    return PREFERRED.scaled(PREFERRED.boundedTo(room), Qt::KeepAspectRatio);
}

int run(const CommandLine& options)
{
    const Settings& settings = Config::settings();
    QThreadPool::globalInstance()->start(
        [] { std::ignore = Theme::font({}); }); // loads while the window opens
    RealTimeClock clock;
    Random random;
    LinuxServices services({.runtime = options.device,
                            .serverRoot = settings.BASE_URL,
                            .pushServiceUrl = settings.PUSH_SERVICE_URL,
                            .pushAppId = settings.PUSH_NOTIFICATION_SERVER_APP_ID});
    Stage stage(options.size.value_or(defaultWindowSize()),
                {Config::DESIGNED_WIDTH, Config::DESIGNED_HEIGHT});
    DrawnDialogs dialogs;
    auto app = std::make_unique<const AppMain>(stage);

    stage.setTitle(QGuiApplication::applicationDisplayName());
    stage.setIcon(QIcon(EmbeddedAssets::ICON));
    stage.show();
    const int status = QGuiApplication::exec();
    // A page that was open at the end halts before it goes, or its renderer could leave a file in memory.
    app.reset();
    WebView::letPagesClose();
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName("velmora");
    QGuiApplication::setApplicationDisplayName("VELMORA");
    const CommandLine options = CommandLine::parse(QStringList(argv, argv + argc));
    if (!options.error.isEmpty())
        return fail(options.error, EXIT_BAD_USAGE);
    if (!options.output.isEmpty()) {
        std::puts(qUtf8Printable(options.output));
        return EXIT_SUCCESS;
    }

    const SettingsFile file = SettingsFile::load(options.settingsPath);
    if (!file.settings)
        return fail(file.error, EXIT_BAD_USAGE);
    Config::setSettings(*file.settings);
    EmbeddedAssets::prefetchSpriteSheet(); // its thread runs no Qt, so it may overlap the constructor

    Stage::prepareProcess();
    // Qt aborts if it finds no display.
    const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
            if (type == QtFatalMsg)
                std::_Exit(fail("cannot open a display: is DISPLAY or WAYLAND_DISPLAY set?", EXIT_FAILURE));
        });
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(usual);
    if (chooseRenderer() == Renderer::Software) {
        std::fputs("velmora: the display offers no OpenGL, so the software renderer draws\n", stderr);
        WebView::quietWithoutOpenGL(); // the line above says it all
    }
    return run(options);
}
