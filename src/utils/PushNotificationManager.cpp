/*
 * Takes a phone from permission to registration and then announces it to the app. Setting up
 * connects the handlers, configures the service and either asks for permission or acts on the
 * answer already given. Once the service reports the device registered, the signed-in user's
 * details go out as tags and an event carries the player id and a device id.
 */
#include "utils/PushNotificationManager.h"

#include "events/NavigationEvent.h"
#include "platform/core/Trace.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/PushService.h"
#include "state/AppController.h"

namespace velmora {

namespace {

using Authorisation = PushService::Authorisation;

void registerIfAuthorised(Authorisation authorisation)
{
    if (authorisation == Authorisation::Authorised)
        PushService::current().registerDevice();
    else
        trace() << "Push notifications are not authorised";
}

QString deviceID(const UserVO& user)
{
    const bool isAndroid = AppController::getInstance().getDevice() == AppController::ANDROID;
    // With the email "ann" and the operating system "OS 17", a device other than Android gives
    // "ann_iPhone_OS17".
    QString id =
        user.email + (isAndroid ? "_Android_" : "_iPhone_") + DeviceInfo::current().operatingSystem();
    return id.remove(' ');
}

} // namespace

void PushNotificationManager::init()
{
    PushService& push = PushService::current();
    if (!push.isSupported()) {
        trace() << "OneSignal not supported";
        return;
    }

    // Connected before the calls below, so that no signal they raise is missed.
    listen();
    push.setUp({.showInForeground = true,
                .channelId = "channel_high_priority",
                .channelName = "High Priority",
                .highImportance = true});
    // Here registration waits for the user's answer, which comes back through authorisationChanged
    // to registerIfAuthorised.
    if (push.authorisation() == Authorisation::NotDetermined)
        push.requestAuthorisation();
    else
        registerIfAuthorised(push.authorisation());
}

void PushNotificationManager::updateUserDetailsTag(const QString& firstname, const QString& lastname,
                                                   const QString& email,
                                                   const std::vector<CustomTag>& customTags)
{
    PushService& push = PushService::current();
    if (!push.isSupported() || !push.canSendTags())
        return;

    PushService::Tags tags{{"firstname", firstname}, {"lastname", lastname}, {"email", email}};
    for (const CustomTag& tag : customTags) {
        // An entry without a key is left out, but one with an empty value goes in.
        if (!tag.key.isEmpty())
            tags.insert(tag.key, tag.value);
    }
    push.sendTags(m_lifetime, tags,
                  [](bool sent) { trace() << (sent ? "Push tags sent" : "Push tags not sent"); });
}

void PushNotificationManager::listen()
{
    // The handler keeps only the pointer, so the notice must outlive the connection; the string
    // literals passed below do.
    const auto traced = [](const char* notice) {
        return [notice](const QString& details) { trace() << notice << details; };
    };
    PushService& push = PushService::current();
    push.authorisationChanged.connect(m_lifetime, registerIfAuthorised);
    push.registered.connect(m_lifetime, [this] { onRegistered(); });
    push.registrationFailed.connect(m_lifetime, traced("Push registration failed: "));
    push.notificationReceived.connect(m_lifetime, traced("Notification received: "));
    push.notificationSelected.connect(m_lifetime, traced("Notification selected: "));
}

void PushNotificationManager::onRegistered()
{
    AppController& app = AppController::getInstance();
    const std::optional<UserVO>& user = app.getUser();
    // With nobody signed in there is nothing to tag or to build a device id from, so no event is
    // raised either.
    if (!user)
        return;

    updateUserDetailsTag(user->firstname, user->lastname, user->email, user->customTags);
    app.getEventController().dispatchEvent(
        NavigationEvent(NavigationEvent::ONE_SIGNAL_PLAYERID_RECIEVED,
                        {.oneSignalID = PushService::current().playerId(), .deviceID = deviceID(*user)}));
}

} // namespace velmora
