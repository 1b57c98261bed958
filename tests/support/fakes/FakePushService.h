/*
 * Counts the app's requests and leaves the answers to the test. A request for permission or
 * registration changes no state by itself; answer() and completeRegistration() do that and then
 * notify the listeners.
 */
#pragma once

#include "platform/device/PushService.h"

#include <optional>

namespace velmora {

/// Records requests; the test answers for the user and for the service.
class FakePushService : public PushService
{
public:
    [[nodiscard]] bool isSupported() const override { return supported; }
    void setUp(const Presentation& newPresentation) override { presentation = newPresentation; }
    [[nodiscard]] Authorisation authorisation() const override { return state; }
    void requestAuthorisation() override { ++authorisationRequests; }
    void registerDevice() override { ++registrations; }
    [[nodiscard]] QString playerId() const override { return id; }
    // False until a test sets an id or completes a registration with one that is not empty.
    [[nodiscard]] bool canSendTags() const override { return !id.isEmpty(); }

    void sendTags(Lifetime&, const Tags& tags, std::function<void(bool)> done) override
    {
        sentTags.push_back(tags);
        if (done)
            done(true);
    }

    void answer(Authorisation newState)
    {
        // Set before the notification, so that a listener that calls authorisation() reads the new
        // value.
        state = newState;
        authorisationChanged.notify(state);
    }

    void completeRegistration(const QString& newId)
    {
        id = newId;
        registered.notify();
    }

    bool supported = true;
    Authorisation state = Authorisation::NotDetermined;
    QString id;
    // Empty until setUp() has been called.
    std::optional<Presentation> presentation;
    int authorisationRequests = 0;
    int registrations = 0;
    std::vector<Tags> sentTags;
};

} // namespace velmora
