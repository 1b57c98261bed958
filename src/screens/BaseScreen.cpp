/*
 * Runs a screen's visits and its server calls. `init` makes a fresh view whose lifetime owns the
 * visit's listeners and dialogs, and `garbageCollect` disposes of that view. Requests and
 * connection probes both pass through `await`, where `m_busy` lets in one at a time;
 * `beginRequest` adds the spinner and sorts the outcome into success, time-out or failure.
 */
#include "screens/BaseScreen.h"

#include "constants/Copy.h"
#include "events/NavigationEvent.h"
#include "platform/kit/Drawers.h"
#include "services/ApiService.h"
#include "services/ApiServiceLogManager.h"
#include "ui/Design.h"

namespace velmora {

BaseScreen::BaseScreen(QString logoutEvent)
    : ScreenControl(stageWidth(), stageHeight())
    , m_logoutEvent(std::move(logoutEvent))
{}

void BaseScreen::init()
{
    // Both the flag and the view must be set before `addListeners` and `build`: `listen` reaches
    // the lifetime through `m_view`, and `await` refuses a request outside a visit.
    m_visiting = true;
    m_view = &add<DisplayObject>(width(), height());
    addListeners();
    build();
}

void BaseScreen::garbageCollect()
{
    // Lowering the flag first makes a repeated call harmless, and keeps `m_view` untouched if no
    // visit was ever begun.
    if (!std::exchange(m_visiting, false))
        return;
    // The outcome listener ends with the visit and can no longer do this; a flag left up would
    // block the requests of the next visit.
    m_busy = false;
    m_spinner.hide();
    m_view->dispose();
}

const UserVO& BaseScreen::user()
{
    // Static, because the caller gets a reference that must outlive this call.
    static const UserVO nobody;
    return app().getUser() ? *app().getUser() : nobody;
}

void BaseScreen::listen(const QString& type, Callback listener)
{
    events().addEventListener(type, visit(), std::move(listener));
}

Callback BaseScreen::raising(const QString& name)
{
    return [this, name] { raise(name); };
}

void BaseScreen::onBackKey(Callback action)
{
    listen(NavigationEvent::ANDROID_BACK_PRESSED, [action = std::move(action)] {
        app().getDrawerRef()->closeDrawers();
        action();
    });
}

void BaseScreen::logout()
{
    app().logoutUser();
    app().getDrawerRef()->closeDrawers(); // an alert can sign out over an open drawer
    raise(m_logoutEvent);
}

void BaseScreen::checkInternet(Callback successCallback, Callback failCallback)
{
    ApiService client;
    const auto ended = [this, reached = std::move(successCallback),
                        failed = std::move(failCallback)](const ApiEvent& outcome) {
        if (outcome.type == ApiEvent::INTERNET_CONNECTION_SUCCESS)
            runIfSet(reached);
        else if (failed)
            failed();
        else
            showNoConnection();
    };
    // If another request is in flight, the probe is not started and neither callback runs.
    if (await(client, ended))
        client.checkConnection();
}

bool BaseScreen::beginRequest(ApiClient& client, Outcome succeeded, Outcome record)
{
    // Bound to the screen's lifetime instead of the visit's, so that leaving the screen does not
    // drop it.
    if (record)
        client.onSuccess(lifetime(), std::move(record));
    const auto ended = [this, succeeded = std::move(succeeded)](const ApiEvent& outcome) {
        m_spinner.hide();
        if (outcome.type == ApiEvent::REQUEST_SUCCESS)
            succeeded(outcome);
        else if (outcome.type == ApiEvent::REQUEST_TIMEOUT)
            requestTimedOut();
        else
            requestFailed(outcome);
    };
    if (!await(client, ended))
        return false;
    // Shown only once the request has been let in, because its outcome is what hides the spinner
    // again.
    m_spinner.show();
    return true;
}

bool BaseScreen::await(ApiClient& client, Outcome ended)
{
    // The visit is tested first, so a call outside one leaves `m_busy` alone. The exchange then
    // tests and claims the slot in one step.
    if (!m_visiting || std::exchange(m_busy, true))
        return false;
    client.onOutcome(visit(), [this, ended = std::move(ended)](const ApiEvent& outcome) {
        // Freed before the reaction runs, so that `ended` can itself start the next request.
        m_busy = false;
        ended(outcome);
    });
    return true;
}

void BaseScreen::requestFailed(const ApiEvent& outcome)
{
    if (outcome.isTokenMismatch())
        alert().singleOption(Copy::FAIL, Copy::TOKEN_EXPIRED, Copy::OK, [this] { logout(); });
    else
        showFailure(outcome.errorText());
}

void BaseScreen::requestTimedOut()
{
    alert().singleOption(Copy::TIME_OUT, Copy::TRY_LATER, Copy::OK, [this] { afterTimeOut(); });
}

void BaseScreen::showFailure(const QString& message)
{
    const auto report = [this] {
        ApiServiceLogManager().exportLog();
        afterFailure();
    };
    alert().doubleOption(
        Copy::FAIL, message, Copy::OK, Copy::REPORT, [this] { afterFailure(); }, report);
}

void BaseScreen::showNoConnection(Callback acknowledged)
{
    alert().singleOption(Copy::NO_PING_RESPONSE, Copy::NO_PING_RESPONSE_TRY_LATER, Copy::OK,
                         std::move(acknowledged));
}

} // namespace velmora
