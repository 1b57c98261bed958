#include "platform/web/WebView.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/display/Canvas.h"
#include "platform/display/Stage.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QMutex>
#include <QPointer>
#include <QTimer>
#include <QUuid>

#include <atomic>
#include <set>

namespace velmora {

namespace {

/// How long a page that has gone from the display may take to halt before it is deleted all the same.
constexpr int HALTING_LIMIT_MS = 2000;

int s_pagesClosing = 0;
/// The renderers of the pages that were deleted, until they have ended.
std::set<qint64> s_renderers;

/// Whether the process runs, and has not yet ended.
bool runs(qint64 process)
{
    QFile status(QString("/proc/%1/stat").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    // The state follows the name, which is in brackets and may hold anything.
    const QByteArray line = status.readAll();
    const qsizetype nameEnd = line.lastIndexOf(')');
    const char state = nameEnd >= 0 && nameEnd + 2 < line.size() ? line[nameEnd + 2] : 'X';
    return state != 'Z' && state != 'X';
}

/// Forgets the renderers that have ended, and counts the others.
int renderersRunning()
{
    std::erase_if(s_renderers, [](qint64 renderer) { return !runs(renderer); });
    return int(s_renderers.size());
}

/// Qt 6.4's web engine module, as it is first imported, warns of three of its own types that it offers to QML
/// although they cannot be QML types. And run as root, where its sandbox cannot start and the process turns
/// it off, the engine says that the user did. Nothing is wrong, and nothing can be done about it here, so
/// while a page is made these exact lines are dropped; every other message goes on to the handler that was
/// there before.
class QuietImport
{
public:
    QuietImport()
    {
        const QMutexLocker lock(&s_mutex);
        s_previous = qInstallMessageHandler(filter);
    }
    QuietImport(const QuietImport&) = delete;
    QuietImport& operator=(const QuietImport&) = delete;
    ~QuietImport() { qInstallMessageHandler(s_previous); }

private:
    /// Another thread may log while the handler is being installed: it waits until the previous one is known.
    static void filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (isImportNoise(type, message))
            return;
        QtMessageHandler previous = nullptr;
        {
            const QMutexLocker lock(&s_mutex);
            previous = s_previous;
        }
        previous(type, context, message);
    }

    static bool isImportNoise(QtMsgType type, const QString& message)
    {
        if (type == QtInfoMsg)
            return message == "Sandboxing disabled by user.";
        if (type != QtWarningMsg)
            return false;
        static const QString END = " is neither a QObject, nor default- and copy-constructible. You should "
                                   "not use it as a QML type.";
        for (const char* name :
             {"QWebEngineCertificateError", "QWebEngineFullScreenRequest", "QWebEngineLoadingInfo"}) {
            if (message == name + END)
                return true;
        }
        return false;
    }

    static inline QMutex s_mutex;
    static inline QtMessageHandler s_previous = nullptr;
};

/// Keeps the engine's word that it found no graphics backend off the handler that was there before, the first
/// time that it comes.
class QuietGraphics
{
public:
    static void install()
    {
        const QMutexLocker lock(&s_mutex);
        if (!s_next)
            s_next = qInstallMessageHandler(filter);
    }

private:
    /// Another thread may log while the handler is being installed: it waits until the next one is known.
    static void filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // It ends with a line break of its own.
        if (type == QtWarningMsg && message == "No suitable graphics backend found\n"
            && !s_dropped.exchange(true))
            return;
        QtMessageHandler next = nullptr;
        {
            const QMutexLocker lock(&s_mutex);
            next = s_next;
        }
        next(type, context, message);
    }

    static inline QMutex s_mutex;
    static inline QtMessageHandler s_next = nullptr;
    static inline std::atomic<bool> s_dropped = false;
};

/// Messages travel over the page's console, behind a mark that only this script knows.
QString bridgeScript(const QString& mark)
{
    return QString(R"((() => {
        const send = console.debug.bind(console);
        window.velmora = { postMessage: text => send("%1" + text) };
    })();)")
        .arg(mark);
}

/// The engine's renderer draws a page into files that it makes in /dev/shm and removes at once. The engine
/// ends a page's renderer as the page is deleted, in the middle of whatever it does, which leaves the file
/// that it was making behind, in memory until the machine restarts. So a page that goes first leaves the
/// display, and is held in a script that never ends, where its renderer makes nothing more (see
/// WebView.qml); it is deleted once held. One that was shown, in a window that is shown, stays shown to the
/// engine meanwhile, though transparent and deaf to input, since only such a page draws the frames that the
/// script waits for. It lies in its layer, which deletes it at the latest when the stage goes.
void close(std::unique_ptr<QQuickItem> page, bool shown, const QPointer<DisplayObject>& layer)
{
    if (!layer)
        return;
    QQuickItem& closing = *page.release();
    const QPointF position = closing.mapToItem(layer, QPointF());
    closing.setParent(layer);
    closing.setParentItem(layer);
    closing.setPosition(position);
    closing.setEnabled(false);
    shown ? closing.setOpacity(0) : closing.setVisible(false);
    ++s_pagesClosing;
    QObject::connect(&closing, &QObject::destroyed, [] { --s_pagesClosing; });
    const auto end = [&closing] {
        if (const qint64 renderer = closing.property("renderProcessPid").toLongLong();
            renderer > 0 && !closing.property("rendererEnded").toBool())
            s_renderers.insert(renderer);
        closing.deleteLater();
    };
    // The page's signal is known by name only, and so reaches the functor through a timer.
    auto& halted = *new QTimer(&closing);
    halted.setSingleShot(true);
    QObject::connect(&closing, SIGNAL(halted()), &halted, SLOT(start()));
    QObject::connect(&halted, &QTimer::timeout, &closing, end);
    QTimer::singleShot(HALTING_LIMIT_MS, Qt::PreciseTimer, &closing, end);
    if (!QMetaObject::invokeMethod(&closing, "halt")) // a plain item, in the place of a missing module
        closing.deleteLater();
}

} // namespace

WebView& WebView::open(DisplayObject& owner, const QRectF& area, const Options& options)
{
    std::unique_ptr<WebView> made;
    {
        const QuietImport quiet;
        made.reset(new WebView(area, options, QUuid::createUuid().toString()));
    }
    WebView& view = owner.addChild(std::move(made));
    const QPointer<DisplayObject> layer = &Stage::current().nativeLayer();
    view.setParentItem(layer);
    view.lifetime().onEnd([&view, layer] {
        // A window that is not shown draws no frames.
        close(view.releaseItem(), view.isVisible() && view.window() && view.window()->isExposed(), layer);
        view.setParentItem(nullptr);
    });
    return view;
}

void WebView::quietWithoutOpenGL()
{
    QuietGraphics::install();
}

int WebView::pagesClosing()
{
    return s_pagesClosing + renderersRunning();
}

void WebView::letPagesClose()
{
    constexpr auto STEP = std::chrono::milliseconds(5);
    const QDeadlineTimer deadline(qint64{HALTING_LIMIT_MS} * 2);
    while (pagesClosing() > 0 && !deadline.hasExpired()) {
        // Outside the application's event loop, nothing else deletes what was left to be deleted later.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QEventLoop loop;
        QTimer::singleShot(STEP, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

WebView::WebView(const QRectF& area, const Options& options, const QString& messageMark)
    : StockItem(
        "WebView", area.width(), area.height(),
        {{"bridgeScript", bridgeScript(messageMark)},
         {"mediaNeedsTap", options.mediaNeedsTap},
         {"backgroundColor", options.background ? opaque(*options.background) : QColor(Qt::transparent)}})
{
    setPosition(area.topLeft());
    setVisible(false);

    // Listeners run from the event loop: they may leave the screen and open another view, which the engine
    // does not expect in the middle of a notice.
    const auto relay = [this](const QString& notice, const std::function<void(const QVariant&)>& listener) {
        onNotice(notice, [this, listener](const QVariant& value) {
            QTimer::singleShot(0, this, lifetime().guard([listener, value] { listener(value); }));
        });
    };
    relay("locationChanging", [this](const QVariant& address) { locationChanging.notify(address.toUrl()); });
    relay("locationChanged", [this](const QVariant& address) { locationChanged.notify(address.toUrl()); });
    relay("completed", [this](const QVariant&) { completed.notify(); });
    relay("failed", [this](const QVariant& code) { failed.notify(code.toInt()); });
    relay("evaluated", [this](const QVariant&) { scriptAnswered.notify(); });
    relay("alert", [this](const QVariant& text) { showPageDialog(text.toString(), {"OK"}); });
    relay("confirm", [this](const QVariant& text) { showPageDialog(text.toString(), {"OK", "Cancel"}); });
    relay("console", [this, messageMark](const QVariant& line) {
        if (const QString text = line.toString(); text.startsWith(messageMark))
            messagePosted.notify(text.mid(messageMark.size()));
    });
}

void WebView::load(const QUrl& address)
{
    item().setProperty("url", address);
}

void WebView::stop()
{
    QMetaObject::invokeMethod(&item(), "stop");
}

void WebView::runScript(const QString& script)
{
    QMetaObject::invokeMethod(&item(), "evaluate", Q_ARG(QVariant, script));
}

void WebView::showPageDialog(const QString& message, const QStringList& buttons)
{
    Dialogs::current().showAlert(lifetime(), {.message = message, .buttons = buttons}, [this](int button) {
        QMetaObject::invokeMethod(&item(), "answerDialog", Q_ARG(QVariant, button == 0));
    });
}

} // namespace velmora
