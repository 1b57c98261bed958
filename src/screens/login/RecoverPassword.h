#pragma once

#include "screens/BaseScreen.h"

namespace velmora {

/// Asks the account site to mail a link for setting a password. Every outcome leads back to the sign-in
/// screen.
class RecoverPassword : public BaseScreen
{
private:
    void build() override;
    void requestPasswordTouched(const QString& email);
    void requestPasswordSetup(const QString& email);
    void handleResponseMessage(const QString& code);
    void requestFailed(const ApiEvent& outcome) override;
    void afterFailure() override;
    void afterTimeOut() override;
};

} // namespace velmora
