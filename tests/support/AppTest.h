#pragma once

#include "AppMain.h"
#include "constants/Screen.h"
#include "constants/Settings.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Random.h"
#include "platform/dialogs/DrawnDialogs.h"
#include "platform/net/HttpClient.h"
#include "standin/StandInServer.h"
#include "state/AppController.h"
#include "support/Fingers.h"
#include "support/Sandbox.h"
#include "support/ShownText.h"
#include "support/Wait.h"
#include "support/fakes/FakeAudio.h"
#include "support/fakes/FakeCrashCapture.h"
#include "support/fakes/FakeDeviceInfo.h"
#include "support/fakes/FakeKeepAwake.h"
#include "support/fakes/FakeLauncher.h"
#include "support/fakes/FakeProtectedStorage.h"
#include "support/fakes/FakePushService.h"

#include <gmock/gmock.h>

namespace velmora {

struct Phone {
    RuntimeKind kind = RuntimeKind::Ios;
    /// The window. One wider than 9:16 holds a 9:16 stage.
    QSize size{540, 960};
    /// In design units.
    int notch = 0;
};

/// The real app in a real window, talking HTTP to the stand-in server, with fake device services and a frame
/// clock that only the test advances.
class AppTest : public testing::Test
{
protected:
    AppTest();
    ~AppTest() override;

    /// Starts the app, or starts it again with what it has stored, and waits for its first screen.
    void start(const Phone& phone = {});
    /// Runs when `start` has seen the first screen, before `startSignedIn` goes on.
    virtual void started() {}

    /// Starts the app and puts in place what signing in would, without the screens or the requests. The brand
    /// is the account's first unless one is given. Go on with `show`.
    void startSignedIn(const standin::Account& account = standin::accounts::salesExecutive,
                       const Phone& phone = {}, int brandID = 0);

    /// Puts in place the user and the brand that signing in would, in the app as it runs.
    void signIn(const standin::Account& account, int brandID = 0);

    /// Enters a screen directly.
    void show(const QString& screenID);

    /// Moves the frame clock on, a frame at a time.
    void advance(double seconds);

    // Looking

    [[nodiscard]] static AppController& app() { return AppController::getInstance(); }
    [[nodiscard]] static QString screen() { return app().getCurrentScreen(); }
    [[nodiscard]] Stage& stage() { return *m_stage; }
    [[nodiscard]] QStringList texts() { return textsOf(stage().content()); }
    [[nodiscard]] bool shows(const QString& text) { return texts().contains(text); }
    [[nodiscard]] QRgb pixel(QPointF position);

    /// "alert", "picker", "spinner" or "progress"; empty if no dialog is open.
    [[nodiscard]] QString dialog();

    /// Where an object lies on the stage, by its `objectName`.
    [[nodiscard]] QRectF areaOf(const QString& name);

    /// Saves the window as NAME.png if the variable VELMORA_SCREENSHOTS names a folder.
    void screenshot(const QString& name);

    // Waiting for the network. The frame clock stands still meanwhile.

    [[nodiscard]] testing::AssertionResult reaches(const QString& screenID);
    [[nodiscard]] testing::AssertionResult comesToShow(const QString& text);
    [[nodiscard]] testing::AssertionResult receives(standin::Endpoint endpoint, std::size_t count = 1);

    /// Waits for an alert, and gives its title, message and buttons joined by " / ".
    [[nodiscard]] QString awaitAlert();

    // Acting, with real touches

    [[nodiscard]] Fingers& fingers() { return *m_fingers; }

    /// Taps the frontmost text that reads so, in the open dialog if there is one.
    void tap(const QString& text);
    void tapObject(const QString& name);

    /// Opens the drawer menu, taps a row and lets the drawer close.
    void chooseInDrawer(const QString& row);

    Sandbox sandbox;
    standin::StandInServer server;
    /// What the next start will run with.
    Settings settings;
    FrameClock clock;
    Random random{1};
    HttpClient http;
    DrawnDialogs dialogs;
    FakeAudio audio;
    FakeCrashCapture crashCapture;
    FakeDeviceInfo deviceInfo;
    FakeKeepAwake keepAwake;
    FakeLauncher launcher;
    FakeProtectedStorage protectedStorage;
    FakePushService push;

private:
    /// Ends the app, and lets its pages close before the stage goes.
    void stop();
    void loadPackage();
    [[nodiscard]] testing::AssertionResult eventually(const std::function<bool()>& condition);

    std::optional<Stage> m_stage;
    std::optional<Fingers> m_fingers;
    std::optional<AppMain> m_app;
};

} // namespace velmora
