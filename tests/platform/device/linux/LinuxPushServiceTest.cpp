/*
 * Exercises the push service against a scripted HTTP server and fake dialogs. A test scripts the
 * replies or presses a button, then looks at the signals, the stored state and the requests that
 * the server received. Building a second service with the same app ID stands for a later run of
 * the app, so what passes from one to the other must have been stored.
 */
#include "platform/device/linux/LinuxPushService.h"

#include "support/Sandbox.h"
#include "support/ScriptedServer.h"
#include "support/Wait.h"
#include "support/fakes/FakeDialogs.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using Authorisation = PushService::Authorisation;

class LinuxPushServiceTest : public testing::Test
{
protected:
    [[nodiscard]] LinuxPushService start(const QString& appId = "app") const
    {
        return {RuntimeKind::Android, server.url("/v1"), appId};
    }

    // Turns the two signals into one result. Both are connected before registerDevice(), so an
    // answer given during that call is heard as well. The listener is local, which ends both
    // connections on return and lets a test call this again on the same service.
    static bool registers(PushService& push)
    {
        Lifetime listener;
        std::optional<bool> outcome;
        push.registered.connect(listener, [&] { outcome = true; });
        push.registrationFailed.connect(listener, [&](const QString&) { outcome = false; });
        push.registerDevice();
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(false);
    }

    const Sandbox sandbox;
    ScriptedServer server;
    HttpClient http;
    FakeDialogs dialogs;
    Lifetime owner;
};

TEST_F(LinuxPushServiceTest, NeedsAPhoneAndBothSettings)
{
    EXPECT_TRUE(start().isSupported());
    EXPECT_FALSE(start("").isSupported());
    // Each of the last three lines breaks one condition: here the server address is empty, above
    // it the app ID, and below it the kind is not a phone.
    EXPECT_FALSE(LinuxPushService(RuntimeKind::Ios, {}, "app").isSupported());
    EXPECT_FALSE(LinuxPushService(RuntimeKind::Desktop, server.url("/"), "app").isSupported());
}

TEST_F(LinuxPushServiceTest, KeepsTheUsersAnswer)
{
    for (const auto& [button, expected] :
         {std::pair("Allow", Authorisation::Authorised), {"Don't allow", Authorisation::Denied}}) {
        // The button's text doubles as the app ID. Answers are kept per app ID, so the second
        // round starts undetermined although the first has stored an answer.
        LinuxPushService push = start(button);
        Authorisation heard = push.authorisation();
        EXPECT_EQ(heard, Authorisation::NotDetermined);
        push.authorisationChanged.connect(owner, [&](Authorisation state) { heard = state; });
        push.requestAuthorisation();
        dialogs.press(button);
        EXPECT_EQ(heard, expected);
        // A new service with the same app ID knows the answer without asking again.
        EXPECT_EQ(start(button).authorisation(), expected);
    }
}

TEST_F(LinuxPushServiceTest, RegistersOnceAndTagsThatPlayerInLaterRuns)
{
    server.replies = {{"/v1/players", ScriptedServer::reply(200, R"({"id":"p1"})")},
                      {"/v1/players/p1", ScriptedServer::reply(200)}};
    LinuxPushService firstRun = start();
    ASSERT_TRUE(registers(firstRun));
    LinuxPushService secondRun = start();
    ASSERT_TRUE(registers(secondRun));
    bool sent = false;
    secondRun.sendTags(owner, {{"email", "a@b"}}, [&](bool result) { sent = result; });
    ASSERT_TRUE(waitUntil([&] { return sent; }));

    // The second run also reports success but sends no second POST. It uses the player ID kept
    // from the first, as the path of its PUT shows.
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_EQ(server.requests[0].method + server.requests[0].body,
              R"(POST{"app_id":"app","device_type":1,"notification_types":1})");
    EXPECT_EQ(server.requests[1].method + server.requests[1].body,
              R"(PUT{"app_id":"app","tags":{"email":"a@b"}})");
}

TEST_F(LinuxPushServiceTest, FailsToRegisterWithoutAnIdInASuccessfulReply)
{
    LinuxPushService push = start();
    // An ID in a failed reply must not count, and neither must a 200 whose body is not JSON.
    for (const QByteArray& reply :
         {ScriptedServer::reply(400, R"({"id":"p1"})"), ScriptedServer::reply(200, "<")}) {
        server.replies["/v1/players"] = reply;
        EXPECT_FALSE(registers(push));
        EXPECT_FALSE(push.canSendTags());
    }
}

} // namespace
} // namespace velmora
