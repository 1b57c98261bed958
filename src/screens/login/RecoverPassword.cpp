/*
 * Sends the typed address to the service and turns the answer into a message. Replies with a known
 * code show an alert whose button raises BACK, while other replies and failed requests go through
 * showFailure(), with afterFailure() raising the same event. An empty field only brings up an
 * alert and leaves the user on the form.
 */
#include "screens/login/RecoverPassword.h"

#include "constants/Config.h"
#include "constants/Copy.h"
#include "screens/login/AccountForm.h"
#include "services/ApiService.h"

namespace velmora {

namespace {

constexpr QLatin1String BACK{"recoverpasswordscreen_back"};
constexpr QLatin1String MAIL_SENT{"3"};
constexpr QLatin1String ADDRESS_REFUSED{"2"};
constexpr double BACK_LINK_SHARE = 0.3;

} // namespace

void RecoverPassword::build()
{
    auto& form = view().add<AccountForm>("Set-up/Reset Password", Config::DEFAULT_FONT_LARGE);
    const TextInput& email = form.addEmailField();
    // The input is read at the tap, not when the form is built, so the callback gets what has been
    // typed by then.
    form.addButton("RESET PASSWORD", [this, &email] { requestPasswordTouched(AccountForm::entry(email)); });
    form.addLink("BACK TO\nLOGIN", Qt::AlignLeft, BACK_LINK_SHARE, raising(BACK));
    onBackKey(raising(BACK));
}

void RecoverPassword::requestPasswordTouched(const QString& email)
{
    if (email.isEmpty())
        alert().singleOption(Copy::EMPTY_FIELD, Copy::MISSING_EMAIL, Copy::OK);
    else
        checkInternet([this, email] { requestPasswordSetup(email); },
                      [this] { showNoConnection(raising(BACK)); });
}

void RecoverPassword::requestPasswordSetup(const QString& email)
{
    // The first lambda uses the address by reference and so must run before this method returns.
    request<ApiService>(
        [&](ApiService& client) { client.requestForgottenPassword(email); },
        [this](const ApiEvent& outcome) { handleResponseMessage(outcome.data["message"].toString()); });
}

void RecoverPassword::handleResponseMessage(const QString& code)
{
    // Codes are compared as text. Any code but these two, an empty one included, ends in the
    // general error.
    if (code == MAIL_SENT)
        alert().singleOption(Copy::SUCCESS, Copy::PASSWORD_RESET_SUCCESS, Copy::OK, raising(BACK));
    else if (code == ADDRESS_REFUSED)
        alert().singleOption(Copy::FAIL, Copy::PASSWORD_RESET_FAIL, Copy::OK, raising(BACK));
    else
        showFailure(Copy::PASSWORD_RESET_ERROR);
}

void RecoverPassword::requestFailed(const ApiEvent&)
{
    showFailure(Copy::PASSWORD_RESET_ERROR);
}

void RecoverPassword::afterFailure()
{
    raise(BACK);
}

void RecoverPassword::afterTimeOut()
{
    raise(BACK);
}

} // namespace velmora
