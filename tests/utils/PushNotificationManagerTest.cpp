#include "utils/PushNotificationManager.h"

#include "events/NavigationEvent.h"
#include "platform/device/linux/LinuxPushService.h"
#include "support/Json.h"
#include "support/ServerFixture.h"
#include "support/Wait.h"
#include "support/fakes/FakeDeviceInfo.h"

namespace velmora {
namespace {

using standin::Endpoint;
using testing::IsEmpty;
using testing::SizeIs;

class PushRegistration : public ServerFixture
{
protected:
    PushRegistration()
    {
        // Custom tags are applied over the user's own fields and a later one wins, so `lastname`
        // becomes `L.` and `region` becomes `south`. The space in the email stays in the tag but
        // is dropped from the device id.
        app().setUser(UserVO{.firstname = "Ann",
                             .lastname = "Lee",
                             .email = "ann lee@b.c",
                             .customTags = {{"region", "north"}, {"lastname", "L."}, {"region", "south"}}});
        app().getEventController().addEventListener<NavigationEvent>(
            NavigationEvent::ONE_SIGNAL_PLAYERID_RECIEVED, owner,
            [this](const NavigationEvent& event) { raised.push_back(event.data); });
    }

    /// Sets push up, as the first home entry of a run does.
    void start(RuntimeKind kind)
    {
        // The old manager goes before the service it worked with is replaced. The members are
        // declared so that their destruction keeps the same order.
        manager.reset();
        app().setDevice(kind == RuntimeKind::Ios ? AppController::IOS : AppController::ANDROID);
        push.emplace(kind, Config::settings().PUSH_SERVICE_URL,
                     Config::settings().PUSH_NOTIFICATION_SERVER_APP_ID);
        // Comes last, because the question is asked from here and needs the device and the service
        // in place.
        manager.emplace().init();
    }

    /// The request that updates the tags for the `count`th time.
    standin::Request tagUpdate(std::size_t count) const
    {
        // `ASSERT_TRUE` cannot be used in a function that returns a value. If the wait fails, `at`
        // throws instead of reading past the end.
        EXPECT_TRUE(waitUntil([&] { return server.requests(Endpoint::UpdatePushPlayer).size() >= count; }));
        return server.requests(Endpoint::UpdatePushPlayer).at(count - 1);
    }

    FakeDeviceInfo device;
    std::optional<LinuxPushService> push;
    std::optional<PushNotificationManager> manager;
    std::vector<NavigationEvent::Data> raised;
    Lifetime owner;
};

TEST_F(PushRegistration, AsksThenRegistersTagsAndRaisesTheIds)
{
    start(RuntimeKind::Ios);
    // There is no registered player yet, so these values must not be sent: the first update has to
    // carry Ann's.
    manager->updateUserDetailsTag("Too", "Early", "t@b.c", {});
    dialogs.press("Allow");

    const standin::Request update = tagUpdate(1);
    EXPECT_EQ(update.json()["tags"],
              jsonValue("{'firstname': 'Ann', 'lastname': 'L.', 'email': 'ann lee@b.c', 'region': 'south'}"));
    ASSERT_THAT(raised, SizeIs(1));
    EXPECT_EQ(update.path, "/push/players/" + raised[0].oneSignalID);
    EXPECT_EQ(raised[0].deviceID, "annlee@b.c_iPhone_TestOS1.0");

    manager->updateUserDetailsTag("Bo", "Ng", "bo@b.c", {});
    EXPECT_EQ(tagUpdate(2).json()["tags"],
              jsonValue("{'firstname': 'Bo', 'lastname': 'Ng', 'email': 'bo@b.c'}"));
    // New tags for a known player do not raise the ids again.
    EXPECT_THAT(raised, SizeIs(1));
}

TEST_F(PushRegistration, ALaterRunRaisesTheSameIdWithoutAsking)
{
    start(RuntimeKind::Android);
    dialogs.press("Allow");
    ASSERT_TRUE(waitUntil([&] { return raised.size() == 1; }));

    start(RuntimeKind::Android);
    ASSERT_TRUE(waitUntil([&] { return raised.size() == 2; }));
    // `alerts` keeps those already answered, so a size of 1 means that the second run asked
    // nothing.
    EXPECT_THAT(dialogs.alerts, SizeIs(1));
    EXPECT_EQ(raised[1].oneSignalID, raised[0].oneSignalID);
    EXPECT_EQ(raised[1].deviceID, "annlee@b.c_Android_TestOS1.0");
}

TEST_F(PushRegistration, ARefusalIsFinal)
{
    start(RuntimeKind::Ios);
    dialogs.press("Don't allow");
    start(RuntimeKind::Ios);
    // That nothing happens cannot be waited for, so the test allows a short while for a request to
    // show up.
    waitFor(std::chrono::milliseconds(100));

    EXPECT_THAT(dialogs.alerts, SizeIs(1));
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_THAT(raised, IsEmpty());
}

TEST_F(PushRegistration, AFailedRegistrationRaisesAndShowsNothing)
{
    server.replyWith(Endpoint::CreatePushPlayer, 500, "");
    start(RuntimeKind::Ios);
    bool failed = false;
    // Connected after `start`, which creates the service, and before the answer, which sets the
    // request off.
    push->registrationFailed.connect(owner, [&](const QString&) { failed = true; });
    dialogs.press("Allow");

    ASSERT_TRUE(waitUntil([&] { return failed; }));
    EXPECT_FALSE(dialogs.alert());
    EXPECT_THAT(raised, IsEmpty());
}

TEST_F(PushRegistration, NobodyIsAskedWhileTheServiceIsNotSetUp)
{
    // Must come before `start`, which reads the service's address and app id from the settings.
    Config::setSettings({});
    start(RuntimeKind::Ios);
    EXPECT_THAT(dialogs.alerts, IsEmpty());
}

} // namespace
} // namespace velmora
