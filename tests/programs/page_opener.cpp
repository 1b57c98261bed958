// Opens a page as the app does, with nothing else having imported the web view before, and tells on standard
// error when it has loaded. Meanwhile it writes a warning and a line of the debug trace of its own, which
// must reach standard error as they would without a page.

#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/web/WebView.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <iostream>

#ifdef __SANITIZE_ADDRESS__
/// Otherwise a sanitizer build aborts inside the web engine when a page closes, as the app would, and counts
/// the engine's own leaks, which cannot be told from ours.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0:detect_leaks=0";
}
#endif

int main(int argc, char** argv)
{
    using namespace velmora;
    Stage::prepareProcess();
    const QGuiApplication application(argc, argv);
    bool loaded = false;
    {
        Stage stage({300, 400});
        stage.show();
        Lifetime owner;
        DisplayObject& root = stage.content().add<DisplayObject>();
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
