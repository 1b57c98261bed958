#pragma once

#include "services/ApiClient.h"

namespace velmora {

/// The client of the app's web service. A request ends in `REQUEST_SUCCESS`, `REQUEST_FAIL` or
/// `REQUEST_TIMEOUT`.
class ApiService : public ApiClient
{
public:
    ApiService();

    /// Ends in `INTERNET_CONNECTION_SUCCESS` or `INTERNET_CONNECTION_FAIL`.
    void checkConnection();

    void checkAccessToken(const QString& token, int userID);
    void checkBuildNumber(const QString& platform, int build, bool isTestApp);

    /// Succeeds only with a reply that holds a user and a token.
    void login(const QString& username, const QString& password);

    /// The `message` of a success's data is "3" if the mail was sent, and "2" if the address was refused.
    void requestForgottenPassword(const QString& email);

    void getEnrolledCourse(const QString& token, int userID, int brandID, int courseID);
    /// `answers` is the JSON text of a list.
    void submitLearningModuleResult(const QString& token, int userID, int brandID, int moduleID,
                                    int numCorrect, int numQuestions, const QString& answers);
    void getNews(const QString& token, int userID, int brandID, int jobRoleID);
    void submitPushNotificationID(const QString& token, int userID, const QString& pnID,
                                  const QString& deviceID);
    void getGameCreditData(const QString& token, int userID, int brandID);
    void getGameCampaignCenterAccess(const QString& token, int userID, int brandID);
    void getGameCampaignCenterList(const QString& token, int userID, int brandID);
    void getNotificationsAndMessages(const QString& token, int userID, int brandID);
};

} // namespace velmora
