#pragma once

#include "events/ApiEvent.h"
#include "platform/kit/ScreenNavigator.h"
#include "state/AppController.h"
#include "utils/NativeAlert.h"
#include "utils/NativeSpinner.h"

namespace velmora {

class ApiClient;

/// Base of every screen. The object lives for the whole run, at the size that the stage had at the start;
/// what it shows and awaits lives for one visit. So a screen that was left hears nothing more.
class BaseScreen : public ScreenControl
{
public:
    /// Begins a visit.
    void init();

    /// Ends the visit, if there is one. It is safe inside any of the screen's own callbacks, `build`
    /// included.
    virtual void garbageCollect();

protected:
    using Outcome = std::function<void(const ApiEvent&)>;

    /// `logoutEvent` is the name that this screen raises when it signs out.
    explicit BaseScreen(QString logoutEvent = {});

    /// Subscribes to what a whole family of screens listens to.
    virtual void addListeners() {}

    /// Fills `view` and starts the screen's work.
    virtual void build() = 0;

    /// The visit's display objects go in here. Pointers to them are good until the visit ends.
    [[nodiscard]] DisplayObject& view() { return *m_view; }

    /// Owns the visit's subscriptions, timers and dialogs.
    [[nodiscard]] Lifetime& visit() { return m_view->lifetime(); }

    [[nodiscard]] static AppController& app() { return AppController::getInstance(); }
    [[nodiscard]] static EventDispatcher& events() { return app().getEventController(); }

    /// The signed-in user; a blank record if there is none.
    [[nodiscard]] static const UserVO& user();

    /// Listens on the event controller for the rest of the visit.
    void listen(const QString& type, Callback listener);

    /// A callback that raises a navigator event.
    [[nodiscard]] Callback raising(const QString& name);

    /// For the rest of the visit, the back key closes the drawers and then runs `action`, so that no drawer
    /// stays open over the screen that comes next.
    void onBackKey(Callback action);

    [[nodiscard]] NativeAlert alert() { return NativeAlert(visit()); }
    [[nodiscard]] NativeSpinner& spinner() { return m_spinner; }

    void logout();

    // Requests. A screen has one request or probe in flight at most: a second one is not started.

    [[nodiscard]] bool isBusy() const { return m_busy; }

    /// Without a `failCallback`, a failure only shows the no-connection alert.
    void checkInternet(Callback successCallback, Callback failCallback = {});

    /// Shows the spinner while `send` uses a new `Client`. Every outcome but a success gets the reactions
    /// below. `record` is for what the server has done for good: it hears a success before `succeeded` does,
    /// even if the screen has been left, and even after the time-out of a request that outlives it (a
    /// launch). It is released once no success can come any more.
    template <typename Client>
    void request(const std::function<void(Client&)>& send, const Outcome& succeeded,
                 const Outcome& record = {})
    {
        if (Client client; beginRequest(client, succeeded, record))
            send(client);
    }

    /// Signs out if the token has expired, and otherwise shows the server's error.
    virtual void requestFailed(const ApiEvent& outcome);
    /// Shows the time-out alert, then runs `afterTimeOut`.
    virtual void requestTimedOut();

    /// Where the failure and time-out alerts lead. Both sign out unless a screen says otherwise.
    virtual void afterFailure() { logout(); }
    virtual void afterTimeOut() { logout(); }

    /// The failure alert. "Report" mails the request log; both buttons then run `afterFailure`.
    void showFailure(const QString& message);
    void showNoConnection(Callback acknowledged = {});

private:
    [[nodiscard]] bool beginRequest(ApiClient& client, Outcome succeeded, Outcome record);
    [[nodiscard]] bool await(ApiClient& client, Outcome ended);

    QString m_logoutEvent;
    DisplayObject* m_view = nullptr;
    NativeSpinner m_spinner;
    bool m_visiting = false;
    bool m_busy = false;
};

} // namespace velmora
