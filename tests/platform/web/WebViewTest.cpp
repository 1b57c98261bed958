#include "platform/web/WebView.h"

#include "platform/dialogs/DrawnDialogs.h"
#include "standin/StandInServer.h"
#include "support/Mouse.h"
#include "support/ShownText.h"
#include "support/StageTest.h"

#include <QDateTime>
#include <QDirIterator>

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
    fingers.type("a");
    EXPECT_TRUE(waitUntil([&] { return answer("document.activeElement.value") == "a"; }));

    // The engine has handles drawn at the text of a field that a finger rests on.
    mouse.hold({10, 200}, std::chrono::seconds(1));
    EXPECT_EQ(answer("document.activeElement.value"), "a");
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

} // namespace
} // namespace velmora
