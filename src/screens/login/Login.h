#pragma once

#include "screens/BaseScreen.h"

namespace velmora {

class LoadingView;
class TextInput;

/// The first screen. It measures the notch, offers to report an earlier crash, and then signs the stored user
/// in again or uncovers the sign-in form. Nothing here signs the user out.
class Login : public BaseScreen
{
private:
    void build() override;
    void buildForm();
    void initCrashReportManager();
    void postInit();
    void showLoginUI(const QString& email, const QString& password);

    void loginTouched();
    void login(const QString& email, const QString& password);
    void loginRequestSuccess(const ApiEvent& outcome);
    void requestFailed(const ApiEvent& outcome) override;
    void noInternetAvailable();
    void afterFailure() override {}
    void afterTimeOut() override {}

    TextInput* m_email = nullptr;
    TextInput* m_password = nullptr;
    LoadingView* m_cover = nullptr;
};

} // namespace velmora
