#include "constants/Config.h"
#include "events/NavigationEvent.h"
#include "platform/kit/ScreenNavigator.h"
#include "support/AppTest.h"
#include "support/TraceRecorder.h"

#include <QGuiApplication>
#include <QTimer>

namespace velmora {
namespace {

using namespace std::chrono_literals;

class StartUp : public AppTest
{
protected:
    static void announce(const QString& type)
    {
        app().getEventController().dispatchEvent(NavigationEvent(type));
    }

    /// Counts the frames drawn while `during` runs and the window settles.
    int framesDrawn(const std::function<void()>& during)
    {
        QObject counter;
        int frames = 0;
        QObject::connect(&stage(), &QQuickWindow::afterAnimating, &counter, [&] { ++frames; });
        during();
        waitFor(150ms);
        return frames;
    }

    /// Waits until nothing more is drawn.
    void settle()
    {
        EXPECT_TRUE(waitUntil([&] { return framesDrawn([] {}) == 0; }));
    }

    Lifetime owner;
};

constexpr int STILL_RUNNING = -1;

/// Closes the window just before the application delivers the event numbered `due` among those that its event
/// loop takes from a queue, as a window manager's close may be handled between any two of them. A run that
/// has delivered none of them for a while has done all that it had to, and is stopped with STILL_RUNNING.
class CloseBeforeEvent : public QObject
{
public:
    CloseBeforeEvent(QWindow& window, int due)
        : m_window(window)
        , m_due(due)
    {
        m_quiet.setSingleShot(true);
        m_quiet.callOnTimeout([] { QCoreApplication::exit(STILL_RUNNING); });
        m_quiet.start(QUIET);
        QCoreApplication::instance()->installEventFilter(this);
    }

    [[nodiscard]] bool closed() const { return m_closed; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (receiver == &m_quiet || !isQueued(*event))
            return false;
        m_quiet.start(QUIET);
        if (m_queued++ == m_due) {
            m_window.close();
            m_closed = true;
        }
        return false;
    }

private:
    static constexpr std::chrono::seconds QUIET{3};

    /// Others are sent from inside the handling of one of these, or of a window system's event.
    static bool isQueued(const QEvent& event)
    {
        switch (event.type()) {
        case QEvent::Timer:
        case QEvent::MetaCall:
        case QEvent::UpdateRequest:
        case QEvent::DeferredDelete:
        case QEvent::Expose:
            return true;
        default:
            return event.type() >= QEvent::User;
        }
    }

    QWindow& m_window;
    int m_due;
    QTimer m_quiet;
    int m_queued = 0;
    bool m_closed = false;
};

struct ClosedRun {
    bool closed = false;
    /// What `exec` gave, or STILL_RUNNING.
    int status = 0;
    QString screen;
};

/// Runs the app as `main` does, and closes its window before the queued event numbered `event`, if the run
/// gets so far.
ClosedRun runClosedBefore(int event)
{
    Stage stage({540, 960}, {Config::DESIGNED_WIDTH, Config::DESIGNED_HEIGHT});
    const AppMain app(stage);
    stage.show();
    const CloseBeforeEvent close(stage, event);
    const int status = QGuiApplication::exec();
    return {close.closed(), status, AppController::getInstance().getCurrentScreen()};
}

TEST_F(StartUp, TheSignInScreenReplacesTheSplashOnceTheSoundsAndFramesAreIn)
{
    const TraceRecorder trace;
    start();
    EXPECT_EQ(screen(), Screen::LOGIN);
    EXPECT_TRUE(app().getSoundManager() && app().getSpriteSheetManager());
    EXPECT_TRUE(stage().nativeLayer().childItems().isEmpty());
    EXPECT_EQ(trace.lines().filter("missing").join('\n'), "");
    EXPECT_EQ(trace.lines().filter(QRegularExpression("^(First screen|Entering|Leaving)")),
              QStringList({"First screen", QString("Entering: ") + Screen::LOGIN}));
}

TEST_F(StartUp, AWindowClosedBeforeAnyEventOfTheStartEndsTheRun)
{
    // Event by event, until the start has done all that it had to and the run rests on the sign-in screen:
    // the close then never comes, and the run goes on until it is stopped.
    ClosedRun run;
    int event = 0;
    for (; (run = runClosedBefore(event)).closed; ++event) {
        ASSERT_EQ(run.status, 0) << "closed before event " << event << " on " << run.screen.toStdString();
    }
    EXPECT_EQ(run.status, STILL_RUNNING);
    EXPECT_EQ(run.screen, Screen::LOGIN);
    EXPECT_GT(event, 1);
}

TEST_F(StartUp, OnlyAndroidHasABackKeyAndItNeverClosesTheApp)
{
    for (const RuntimeKind kind : {RuntimeKind::Android, RuntimeKind::Ios, RuntimeKind::Desktop}) {
        start({.kind = kind});
        int raised = 0;
        app().getEventController().addEventListener(NavigationEvent::ANDROID_BACK_PRESSED, owner,
                                                    [&] { ++raised; });
        fingers().pressKey(Qt::Key_Escape);
        fingers().pressKey(Qt::Key_Back);
        EXPECT_EQ(raised, kind == RuntimeKind::Android ? 2 : 0);
        EXPECT_TRUE(stage().isVisible());
        EXPECT_EQ(screen(), Screen::LOGIN);
        owner.end();
    }
}

TEST_F(StartUp, PushStartsAtTheFirstHomeEntryOnAPhoneOnly)
{
    for (const RuntimeKind kind : {RuntimeKind::Ios, RuntimeKind::Android, RuntimeKind::Desktop}) {
        push.authorisationRequests = 0;
        start({.kind = kind});
        EXPECT_EQ(app().getPushNotificationManager(), nullptr);
        for (int entry = 0; entry < 3; ++entry)
            announce(NavigationEvent::HOME_FIRST_ENTRY);
        EXPECT_EQ(app().getPushNotificationManager() != nullptr, kind != RuntimeKind::Desktop);
        EXPECT_EQ(push.authorisationRequests, kind == RuntimeKind::Desktop ? 0 : 1);
    }
}

TEST_F(StartUp, EachActivationRedrawsAfterOneAndTwoSeconds)
{
    startSignedIn();
    show(Screen::CONTACT);
    std::string heard;
    app().getEventController().addEventListener(NavigationEvent::APP_ACTIVATED, owner, [&] { heard += 'A'; });
    app().getEventController().addEventListener(NavigationEvent::APP_DEACTIVATED, owner,
                                                [&] { heard += 'D'; });
    settle();

    stage().activated.notify(false);
    stage().activated.notify(true);
    advance(0.5);
    stage().activated.notify(true);
    EXPECT_EQ(heard, "DAA");
    for (const double due : {1.0, 1.5, 2.0, 2.5}) {
        EXPECT_EQ(framesDrawn([&] { advance(0.45); }), 0) << due;
        EXPECT_GT(framesDrawn([&] { advance(0.05); }), 0) << due;
    }
    EXPECT_EQ(framesDrawn([&] { advance(3); }), 0);
}

TEST_F(StartUp, AResizeIsRecordedButLeavesTheScreensAsTheyWere)
{
    start();
    int announced = 0;
    app().getEventController().addEventListener(NavigationEvent::ORIENTATION_CHANGED, owner,
                                                [&] { ++announced; });
    stage().resized.notify({720, 1280});
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(app().getResizedStageWidth(), 720U);
    EXPECT_EQ(app().getResizedStageHeight(), 1280U);
    EXPECT_DOUBLE_EQ(app().getResizedRatio(), 720.0 / 1080);
    show(Screen::RECOVER_PASSWORD);
    EXPECT_EQ(app().getScreenNavigator()->activeScreen()->width(), 540);
}

} // namespace
} // namespace velmora
