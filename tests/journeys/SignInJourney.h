#pragma once

#include "platform/kit/ScreenNavigator.h"
#include "platform/kit/TextInput.h"
#include "support/AppTest.h"

namespace velmora {

/// The steps of the journeys that begin at the sign-in form.
class SignInJourney : public AppTest
{
protected:
    using Endpoint = standin::Endpoint;

    static constexpr auto& ALEX = standin::accounts::salesExecutive;
    static constexpr auto& MORGAN = standin::accounts::manager;
    static constexpr auto EMAIL = "Email Address";
    static constexpr auto PASSWORD = "Password";

    static constexpr auto NO_CONNECTION =
        "Cannot Connect to Server/Network / Please check your internet connection and try again. / OK";
    static constexpr auto TIMED_OUT =
        "Request Timed Out / Please check your internet connection and try again / OK";
    static constexpr auto EXPIRED =
        "Request Failed / Your session on this device has expired, please log in again / OK";
    static constexpr auto NO_PREFERENCES = "Request Failed / Could not load app preferences / OK / Report";

    [[nodiscard]] static TextInput& input(const QString& name)
    {
        // The forms of earlier visits may not have been deleted yet.
        const auto inputs = app().getScreenNavigator()->activeScreen()->findChildren<StockItem*>(name);
        return static_cast<TextInput&>(*inputs.last());
    }

    void enter(const QString& name, const QString& text)
    {
        input(name).setText({});
        tapObject(name);
        fingers().type(text);
    }

    void signIn(const QString& email, const QString& password)
    {
        enter(EMAIL, email);
        enter(PASSWORD, password);
        tap("LOGIN");
    }

    void signIn(const standin::Account& account) { signIn(account.email, account.password); }

    /// Waits until Home has its alerts.
    [[nodiscard]] testing::AssertionResult arrivesHome() { return comesToShow("New\nAlerts"); }

    /// Puts the account's token back, as a new sign-in would.
    void restoreToken(const standin::Account& account)
    {
        UserVO user = *app().getUser();
        user.token = server.token(account);
        app().setUser(user);
        app().saveUser(user);
    }

    void expectSignedOut(const standin::Account& account)
    {
        ASSERT_EQ(screen(), Screen::LOGIN);
        EXPECT_EQ(dialog(), "");
        EXPECT_EQ(input(EMAIL).text(), account.email);
        EXPECT_EQ(input(PASSWORD).text(), "");
        EXPECT_EQ(protectedStorage.secret, "");
    }

    /// Loses the endpoint's next reply, and lets the time for it run out.
    void timeOut(Endpoint endpoint, const Callback& cause)
    {
        const std::size_t before = server.requests(endpoint).size();
        server.drop(endpoint);
        cause();
        ASSERT_TRUE(receives(endpoint, before + 1));
        clock.advance(10);
    }
};

} // namespace velmora
