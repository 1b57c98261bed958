#include "events/NavigationEvent.h"
#include "platform/kit/ScreenNavigator.h"
#include "support/AppTest.h"
#include "support/TraceRecorder.h"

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
