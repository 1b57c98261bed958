#include "platform/web/WebView.h"

#include "platform/dialogs/DrawnDialogs.h"
#include "platform/display/Quad.h"
#include "standin/StandInServer.h"
#include "support/ChildProcess.h"
#include "support/Mouse.h"
#include "support/ShownText.h"
#include "support/StageTest.h"

#include <QDateTime>
#include <QDirIterator>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <optional>

namespace velmora {
namespace {

class WebViews : public StageTest
{
protected:
    WebViews()
    {
        view.messagePosted.connect(owner, [&](const QString& text) { messages << text; });
        view.completed.connect(owner, [&] { ++completions; });
        view.failed.connect(owner, [&](int) { ++failures; });
    }

    /// What `expression` comes to in the page, as a text.
    QString answer(const QString& expression)
    {
        const qsizetype heard = messages.size();
        view.runScript("velmora.postMessage('answer ' + (" + expression + "))");
        const bool answered =
            waitUntil([&] { return messages.size() > heard && messages.last().startsWith("answer "); });
        EXPECT_TRUE(answered) << expression.toStdString();
        return answered ? messages.takeLast().mid(7) : QString();
    }

    /// Shows a page of `body`, whose first 80 pixels must be a button that posts "pressed", and clicks the
    /// button until the engine takes input.
    void showPage(const QString& body)
    {
        server.inject(standin::Endpoint::Ping,
                      {.reply = standin::Reply::html(
                           "<!DOCTYPE html><body style='margin:0;font:20px sans-serif'>" + body)});
        view.load(QUrl(server.root() + "api/ping.html"));
        ASSERT_TRUE(waitUntil([&] { return completions == 1; }));
        view.setVisible(true);
        ASSERT_TRUE(waitUntil([&] {
            mouse.click({187, 140});
            return waitUntil([&] { return messages.contains("pressed"); }, std::chrono::milliseconds(500));
        }));
    }

    [[nodiscard]] int scrolled() { return answer("Math.round(scrollY)").toInt(); }

    standin::StandInServer server;
    DrawnDialogs dialogs;
    Mouse mouse{stage};
    DisplayObject& screen = root.add<DisplayObject>();
    WebView& view = WebView::open(screen, {0, 100, 375, 400}, {});
    QStringList messages;
    int completions = 0;
    int failures = 0;
};

TEST_F(WebViews, APagePostsMessagesRunsScriptsAndTakesTouches)
{
    server.inject(standin::Endpoint::Ping, {.reply = standin::Reply::html(R"html(<!DOCTYPE html>
        <body style="margin:0;height:100vh;background:#0f0"
              onclick="this.onclick = null; velmora.postMessage(confirm('Sure?'))">
        <script>console.debug("noise"); velmora.postMessage("early, \u00e9")</script>)html")});
    view.load(QUrl(server.root() + "api/ping.html"));
    ASSERT_TRUE(waitUntil([&] { return completions == 1; }));
    view.setVisible(true);
    view.runScript("velmora.postMessage(6 * 7)");
    ASSERT_TRUE(waitUntil([&] { return pixel(100, 300) == 0x00FF00; }));

    // The engine ignores input for a moment after a page's first frame.
    ASSERT_TRUE(waitUntil([&] {
        fingers.tap({100, 130});
        return waitUntil([&] { return stage.topModal() != nullptr; }, std::chrono::milliseconds(500));
    }));
    fingers.tap(findText(*stage.topModal(), "OK").value().center());
    ASSERT_TRUE(waitUntil([&] { return messages.size() == 3; }));
    EXPECT_EQ(messages, QStringList({"early, \u00e9", "42", "true"}));

    screen.dispose();
    EXPECT_EQ(pixel(100, 300), 0xFFFFFFU);
}

TEST_F(WebViews, TheMouseScrollsAndTapsAPageAsAFinger)
{
    showPage(
        R"html(<button style="width:100%;height:80px" onclick="velmora.postMessage('pressed')">Press</button>
        <script>for (let row = 0; row < 100; ++row) document.write(`<p>Row ${row} of a long page</p>`)</script>)html");

    // A drag that rests before it lets go moves the page as far as the pointer, less a touch's slop.
    mouse.drag({50, 450}, {50, 150});
    const int dragged = scrolled();
    EXPECT_THAT(dragged, testing::AllOf(testing::Ge(250), testing::Le(300)));
    EXPECT_EQ(answer("getSelection()"), "");

    mouse.hold({50, 300}, std::chrono::seconds(1));
    EXPECT_EQ(answer("getSelection()"), "");

    mouse.flick({50, 450}, {50, 350});
    EXPECT_TRUE(waitUntil([&] { return scrolled() > dragged + 200; }));

    // The wheel still scrolls, once the fling is over.
    int flung = scrolled();
    ASSERT_TRUE(waitUntil([&] {
        waitFor(std::chrono::milliseconds(100));
        const int before = std::exchange(flung, scrolled());
        return before == flung;
    }));
    QWheelEvent wheel({187, 300}, stage.mapToGlobal(QPointF(187, 300)), {}, {0, 360}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&stage, &wheel);
    EXPECT_TRUE(waitUntil([&] { return scrolled() < flung; }));
}

TEST_F(WebViews, TheMouseTypesIntoAndHoldsAFieldOfAPageAsAFinger)
{
    showPage(
        R"html(<button style="width:100%;height:80px" onclick="velmora.postMessage('pressed')">Press</button>
        <input style="width:100%;height:40px;font-size:30px">)html");

    mouse.click({187, 200});
    ASSERT_TRUE(waitUntil([&] { return answer("document.activeElement.tagName") == "INPUT"; }));
    // A burst, as a person types one: the keys go out one after another, without waiting for the page.
    const QString typed = "Twelve cars, 3 vans & a bus!";
    fingers.type(typed);
    QString received;
    EXPECT_TRUE(waitUntil([&] { return (received = answer("document.activeElement.value")) == typed; }))
        << "received " << received.toStdString();

    // The engine has handles drawn at the text of a field that a finger rests on.
    mouse.hold({10, 200}, std::chrono::seconds(1));
    EXPECT_EQ(answer("document.activeElement.value"), typed);
}

TEST_F(WebViews, APageKeepsNothingOnDisk)
{
    const QString mark = "kept-" + QString::number(QDateTime::currentMSecsSinceEpoch());
    const QString page = QString(R"html(<!DOCTYPE html><script>
        document.cookie = "mark=%1; max-age=86400";
        localStorage.setItem("mark", "%1");
        indexedDB.open("%1").onsuccess = () => velmora.postMessage("stored");
    </script>)html")
                             .arg(mark);
    server.inject(standin::Endpoint::Ping, {.reply = standin::Reply::html(page)});
    view.load(QUrl(server.root() + "api/ping.html"));
    ASSERT_TRUE(waitUntil([&] { return messages.contains("stored"); }));
    screen.dispose();
    waitFor(std::chrono::milliseconds(500));

    // Everything that the app may write lies in the folders of the tests' sandbox.
    const QDir sandbox = QFileInfo(qEnvironmentVariable("HOME")).dir();
    for (QDirIterator files(sandbox.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(!file.open(QIODevice::ReadOnly) || !file.readAll().contains(mark.toUtf8()))
            << file.fileName().toStdString();
    }
}

TEST_F(WebViews, AnErrorStatusIsAFailedLoad)
{
    server.replyWith(standin::Endpoint::Ping, 500, "<!DOCTYPE html>Sorry");
    view.load(QUrl(server.root() + "api/ping.html"));
    ASSERT_TRUE(waitUntil([&] { return completions + failures > 0; }));
    EXPECT_EQ(completions, 0);
}

/// The engine's own item, which `view` shows and which knows its renderer.
QObject* pageOf(const WebView& view)
{
    for (QQuickItem* item : view.childItems()) {
        if (item->property("renderProcessPid").isValid())
            return item;
    }
    return nullptr;
}

qint64 rendererOf(const QObject& page)
{
    return page.property("renderProcessPid").toLongLong();
}

/// When `process` started, which tells it from a later one with its number; none once it has ended.
std::optional<QByteArray> startOf(qint64 process)
{
    QFile status(QString("/proc/%1/stat").arg(process));
    if (process <= 0 || !status.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The name is in brackets and may hold anything. After it comes the state, and 19 fields later the start.
    const QByteArray line = status.readAll();
    const QList<QByteArray> fields = line.sliced(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20 || fields[0] == "Z" || fields[0] == "X")
        return std::nullopt;
    return fields[19];
}

/// Makes the renderers of the pages that it watches end late, as on a busy machine: each is paused as its
/// page is about to be deleted, so that what the engine does to end it takes effect only once it goes on, a
/// moment later.
class LateRenderers : public QObject
{
public:
    LateRenderers() = default;
    LateRenderers(const LateRenderers&) = delete;
    LateRenderers& operator=(const LateRenderers&) = delete;
    ~LateRenderers() override
    {
        for (const auto& [renderer, start] : m_paused)
            resume(renderer, start);
    }

    void watch(QObject& page) { page.installEventFilter(this); }

    /// How many were paused.
    [[nodiscard]] int paused() const { return int(m_paused.size()); }

private:
    static constexpr std::chrono::milliseconds LATENESS{300};

    bool eventFilter(QObject* page, QEvent* event) override
    {
        if (event->type() != QEvent::DeferredDelete)
            return false;
        const qint64 renderer = rendererOf(*page);
        if (const auto start = startOf(renderer); start && kill(pid_t(renderer), SIGSTOP) == 0) {
            m_paused.emplace_back(renderer, *start);
            QTimer::singleShot(LATENESS, this, [renderer, start] { resume(renderer, *start); });
        }
        return false;
    }

    static void resume(qint64 renderer, const QByteArray& start)
    {
        if (startOf(renderer) == start)
            kill(pid_t(renderer), SIGCONT);
    }

    std::vector<std::pair<qint64, QByteArray>> m_paused;
};

TEST_F(WebViews, AShownPageThatGoesIsEmptiedAndBeginsTwoFramesBeforeItsRendererIsHeld)
{
    // The page tells the server of each frame that it begins once it has been emptied.
    server.inject(standin::Endpoint::Ping, {.reply = standin::Reply::html(R"html(<!DOCTYPE html>
        <body style="background:#0f0"><script>
            let emptied = 0;
            const count = () => {
                if (!document.documentElement)
                    fetch(`ping.html?emptied=${++emptied}`);
                requestAnimationFrame(count);
            };
            requestAnimationFrame(count);
        </script>)html")});
    view.load(QUrl(server.root() + "api/ping.html"));
    ASSERT_TRUE(waitUntil([&] { return completions == 1; }));
    view.setVisible(true);
    ASSERT_TRUE(waitUntil([&] { return pixel(100, 300) == 0x00FF00; }));
    // A renderer that ends may take with it what its page last sent; this one ends late.
    LateRenderers late;
    QObject* page = pageOf(view);
    ASSERT_TRUE(page);
    late.watch(*page);

    screen.dispose();
    ASSERT_TRUE(pagesHaveClosed());
    EXPECT_EQ(late.paused(), 1);
    QStringList frames;
    for (const standin::Request& request : server.requests(standin::Endpoint::Ping))
        frames << request.query;
    EXPECT_THAT(frames, testing::IsSupersetOf({"emptied=1", "emptied=2"}));
}

TEST_F(WebViews, ThePagesHaveClosedOnlyOnceTheRenderersOfTheDeletedPagesHaveEnded)
{
    // One page is shown and one hidden, which go by different ways.
    server.inject(standin::Endpoint::Ping,
                  {.reply = standin::Reply::html("<!DOCTYPE html><body style='background:#0f0'>")},
                  standin::Times::Always);
    view.load(QUrl(server.root() + "api/ping.html"));
    WebView& hidden = WebView::open(screen, {0, 100, 375, 400}, {});
    hidden.completed.connect(owner, [&] { ++completions; });
    hidden.load(QUrl(server.root() + "api/ping.html"));
    ASSERT_TRUE(waitUntil([&] { return completions == 2; }));
    view.setVisible(true);
    ASSERT_TRUE(waitUntil([&] { return pixel(100, 300) == 0x00FF00; }));
    LateRenderers late;
    std::vector<std::pair<qint64, std::optional<QByteArray>>> renderers;
    for (const WebView* each : {&view, &hidden}) {
        QObject* page = pageOf(*each);
        ASSERT_TRUE(page);
        late.watch(*page);
        renderers.emplace_back(rendererOf(*page), startOf(rendererOf(*page)));
        ASSERT_TRUE(renderers.back().second);
    }

    screen.dispose();
    ASSERT_TRUE(pagesHaveClosed());
    EXPECT_EQ(late.paused(), 2);
    for (const auto& [renderer, start] : renderers)
        EXPECT_NE(startOf(renderer), start) << "renderer " << renderer << " still runs";
}

/// 500 x 600 is wider than 9:16, so the stage is 337 pixels wide, in the middle of a dark ground: at a
/// density of 1.5, 505.5 device pixels.
class WebViewsOnAWideWindow : public StageTest
{
protected:
    WebViewsOnAWideWindow()
        : StageTest({500, 600}, {9, 16})
    {}

    /// The device pixels that show `colour` across `row` of the window, as "first-last", and any others that
    /// show neither it nor the ground.
    [[nodiscard]] QString across(const QImage& shot, double row, QRgb colour) const
    {
        constexpr QRgb GROUND = 0x202020;
        const int y = int(row * stage.devicePixelRatio());
        std::optional<int> first;
        int last = -1;
        QString seen;
        for (int x = 0; x < shot.width(); ++x) {
            if (const QRgb pixel = shot.pixel(x, y) & RGB_MASK; pixel == colour) {
                first = first.value_or(x);
                last = x;
            } else if (pixel != GROUND) {
                seen += QString(", %1 at %2").arg(pixel, 6, 16, QChar('0')).arg(x);
            }
        }
        return QString("%1-%2").arg(first.value_or(-1)).arg(last) + seen;
    }

    standin::StandInServer server;
};

TEST_F(WebViewsOnAWideWindow, APageAcrossTheStageEndsWhereTheStageEnds)
{
    constexpr QRgb DRAWN = 0xFF0000;
    constexpr QRgb PAGE = 0x00FF00;
    const QSize size = stage.stageSize();
    root.add<Quad>(size.width(), 100, DRAWN);
    WebView& view = WebView::open(root, {0, 100, double(size.width()), 400}, {});
    int completions = 0;
    view.completed.connect(owner, [&] { ++completions; });
    server.inject(standin::Endpoint::Ping,
                  {.reply = standin::Reply::html("<!DOCTYPE html><body style='margin:0;background:#0f0'>")});
    view.load(QUrl(server.root() + "api/ping.html"));
    ASSERT_TRUE(waitUntil([&] { return completions == 1; }));
    view.setVisible(true);
    const QPointF stageLeft = root.mapToScene({0, 0});
    ASSERT_TRUE(waitUntil([&] { return pixel(int(stageLeft.x()) + 10, 300) == PAGE; }));

    // Both show on every device pixel that lies wholly on the stage, which starts on one, and on no other.
    const double density = stage.devicePixelRatio();
    const QString stageColumns =
        QString("%1-%2")
            .arg(qRound(stageLeft.x() * density))
            .arg(int(std::floor((stageLeft.x() + size.width()) * density + 1e-6)) - 1);
    const QImage shot = stage.grabWindow();
    EXPECT_EQ(across(shot, 50, DRAWN), stageColumns);
    EXPECT_EQ(across(shot, 300, PAGE), stageColumns);
}

/// What page_opener writes, with `arguments`, in a process of its own, whose first page this surely is: the
/// engine prints its notices only as it first makes a page. Its sandbox is off, as it is when run as root,
/// and it has no OpenGL: `where` runs it off screen, or on an X display without OpenGL, where the engine says
/// so only some moments after the page is made.
QList<QByteArray> firstPageLines(const QString& where, const QString& arguments)
{
    const QString script =
        QString("%1 env QT_LOGGING_RULES='velmora*.debug=true' QTWEBENGINE_DISABLE_SANDBOX=1 "
                "page_opener %2 2>&1")
            .arg(where, arguments);
    return runScript(script).split('\n');
}

bool anyContains(const QList<QByteArray>& lines, const char* part)
{
    return std::ranges::any_of(lines, [part](const QByteArray& line) { return line.contains(part); });
}

TEST(TheFirstPage, ComesWithoutTheEnginesNoticesOfItsTypesSandboxAndGraphicsAndLetsOtherMessagesThrough)
{
    for (const char* where :
         {"env QT_QPA_PLATFORM=offscreen", "QT_XCB_GL_INTEGRATION=none isolated --display 300x400"}) {
        SCOPED_TRACE(where);
        const QList<QByteArray> lines = firstPageLines(where, "");
        EXPECT_TRUE(lines.contains("loaded")) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.contains("a warning from another thread while the web view is imported"));
        EXPECT_TRUE(lines.contains("a warning while a page is open"));
        EXPECT_TRUE(lines.contains("velmora: a trace line while a page is open"));

        // Without the filters the engine does print them, so their absence above is judged.
        const QList<QByteArray> unfiltered = firstPageLines(where, "--unfiltered");
        for (const char* notice :
             {"as a QML type", "Sandboxing disabled by user.", "No suitable graphics backend found"}) {
            EXPECT_FALSE(anyContains(lines, notice)) << notice;
            EXPECT_TRUE(anyContains(unfiltered, notice)) << notice << '\n'
                                                         << unfiltered.join('\n').toStdString();
        }
    }
}

} // namespace
} // namespace velmora
