#include "platform/web/WebView.h"

#include "platform/dialogs/DrawnDialogs.h"
#include "standin/StandInServer.h"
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

    standin::StandInServer server;
    DrawnDialogs dialogs;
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
