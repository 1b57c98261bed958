// Opens a page as the app does, with nothing else having imported the web view before, and tells on standard
// error when it has loaded. Meanwhile it writes a warning and a line of the debug trace of its own, which
// must reach standard error as they would without a page.
//
// It traces the imports of QML too, which only the making of its page does, and the first line of that trace
// sets off a warning from another thread while the page is still being made: that one must come through as
// well. With --unfiltered, this program's handler takes the place of the one that the page put in, from that
// line on, and it does not keep the engine's word that it has no OpenGL away either, as the app does where it
// has none, so that what the engine prints without them shows.

#include "platform/core/Trace.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/web/WebView.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <atomic>
#include <iostream>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
/// Otherwise a sanitizer build aborts inside the web engine when a page closes, as the app would, and counts
/// the engine's own leaks, which cannot be told from ours.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0:detect_leaks=0";
}
#endif

namespace {

QtMessageHandler s_next = nullptr;
bool s_unfiltered = false;
std::atomic<bool> s_importSeen = false;

/// Passes every message on to Qt's own handler. A message that a handler writes on its own thread goes
/// straight to standard error, past every handler, so the warning comes from another thread, which ends
/// before this handler returns.
void relay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    s_next(type, context, message);
    if (qstrcmp(context.category, "qt.qml.import") != 0 || s_importSeen.exchange(true))
        return;
    if (s_unfiltered)
        qInstallMessageHandler(relay);
    std::thread([] { qWarning("a warning from another thread while the web view is imported"); }).join();
}

} // namespace

int main(int argc, char** argv)
{
    using namespace velmora;
    Stage::prepareProcess();
    qputenv("QML_IMPORT_TRACE", "1");
    const QGuiApplication application(argc, argv);
    s_unfiltered = QCoreApplication::arguments().contains("--unfiltered");
    if (chooseRenderer() == Renderer::Software && !s_unfiltered)
        WebView::quietWithoutOpenGL();
    bool loaded = false;
    {
        Stage stage({300, 400});
        stage.show();
        Lifetime owner;
        DisplayObject& root = stage.content().add<DisplayObject>();
        s_next = qInstallMessageHandler(relay);
        WebView& page = WebView::open(root, {0, 0, 300, 400}, {});
        QEventLoop loop;
        page.completed.connect(owner, [&] {
            loaded = true;
            loop.quit();
        });
        QTimer::singleShot(30'000, &loop, &QEventLoop::quit);
        page.load(QUrl("data:text/html,<p>A page"));
        qWarning("a warning while a page is open");
        trace() << "a trace line while a page is open";
        loop.exec();
        root.dispose();
        WebView::letPagesClose();
    }
    std::cerr << (loaded ? "loaded" : "not loaded") << std::endl;
    return loaded ? 0 : 1;
}
