/*
 * Turns each call on the app's web service into one request: an address, a JSON body and a canned
 * reply for test runs. Most methods only put these together and leave the rest to the inherited
 * `postRequest`. The connection check and the forgotten password use other calls of the exchange,
 * so they test `isTestData()` themselves. The methods return nothing; the outcome comes as an
 * `ApiEvent`.
 */
#include "services/ApiService.h"

#include "parsers/JsonValues.h"
#include "services/CannedReplies.h"

namespace velmora {

namespace {

// In Qt, looking up a member of a value that is no object gives an undefined value, so a reply
// without a `user` needs no separate test before `token` is read.
bool holdsToken(const QJsonObject& response)
{
    return !json::toText(response["user"]["token"]).isEmpty();
}

} // namespace

// The games client has a switch of its own, so either one can run on canned replies while the
// other talks to its server.
ApiService::ApiService()
    : ApiClient(Config::settings().TEST_API_SERVICE)
{}

void ApiService::checkConnection()
{
    if (isTestData())
        answerAtOnce(ApiEvent(ApiEvent::INTERNET_CONNECTION_SUCCESS));
    else
        newExchange()->checkConnection();
}

void ApiService::checkAccessToken(const QString& token, int userID)
{
    postRequest(ApiUrl::CHECK_ACCESS_TOKEN, userBody(token, userID), canned::nothing);
}

void ApiService::checkBuildNumber(const QString& platform, int build, bool isTestApp)
{
    postRequest(ApiUrl::CHECK_BUILD_NUMBER,
                {{"platform", text(platform)}, {"build", build}, {"isTestApp", isTestApp}},
                canned::buildNumber);
}

void ApiService::login(const QString& username, const QString& password)
{
    // `holdsToken` makes the login fail on an accepted reply that carries no token, since the
    // requests made for a signed-in user have to send one.
    postRequest(ApiUrl::LOGIN, {{"email", text(username)}, {"password", text(password)}}, canned::login,
                holdsToken);
}

void ApiService::requestForgottenPassword(const QString& email)
{
    // The address travels in the query string and not in a posted body, so it must be
    // percent-encoded: a bare `&` would end the value, and `a+b` has to go as `a%2Bb` because a
    // plus is often read as a space.
    if (isTestData())
        answerAtOnce(ApiEvent(ApiEvent::REQUEST_SUCCESS, canned::nothing()));
    else
        newExchange()->postQueryStringRequest(Config::settings().BASE_ACCOUNT_URL
                                              + "forgot?email=" + QUrl::toPercentEncoding(email));
}

void ApiService::getEnrolledCourse(const QString& token, int userID, int brandID, int courseID)
{
    postRequest(ApiUrl::GET_ENROLLED_COURSE,
                userBody(token, userID, {{"brandID", brandID}, {"courseID", courseID}}), canned::course);
}

void ApiService::submitLearningModuleResult(const QString& token, int userID, int brandID, int moduleID,
                                            int numCorrect, int numQuestions, const QString& answers)
{
    const QJsonObject result{{"brandID", brandID},
                             {"moduleID", moduleID},
                             {"numCorrect", numCorrect},
                             {"numQuestions", numQuestions},
                             {"answers", text(answers)}};
    postRequest(ApiUrl::SUMBIT_LEARNING_MODULE_RESULT, userBody(token, userID, result), canned::moduleResult);
}

void ApiService::getNews(const QString& token, int userID, int brandID, int jobRoleID)
{
    postRequest(ApiUrl::GET_NEWS, userBody(token, userID, {{"brandID", brandID}, {"jobRoleID", jobRoleID}}),
                canned::news);
}

void ApiService::submitPushNotificationID(const QString& token, int userID, const QString& pnID,
                                          const QString& deviceID)
{
    const QJsonObject ids{{"pushNotificationID", text(pnID)}, {"deviceID", text(deviceID)}};
    postRequest(ApiUrl::SUBMIT_PUSH_NOTIFICATION_ID, userBody(token, userID, ids), canned::acceptance);
}

void ApiService::getGameCreditData(const QString& token, int userID, int brandID)
{
    postRequest(ApiUrl::GET_GAME_CREDIT_DATA, userBody(token, userID, {{"brandID", brandID}}),
                canned::gameCredits);
}

void ApiService::getGameCampaignCenterAccess(const QString& token, int userID, int brandID)
{
    postRequest(ApiUrl::GET_CAMPAIGN_CENTER_ACCESS, userBody(token, userID, {{"brandID", brandID}}),
                canned::campaignAccess);
}

void ApiService::getGameCampaignCenterList(const QString& token, int userID, int brandID)
{
    postRequest(ApiUrl::GET_CAMPAIGN_CENTER_LIST, userBody(token, userID, {{"brandID", brandID}}),
                canned::campaigns);
}

void ApiService::getNotificationsAndMessages(const QString& token, int userID, int brandID)
{
    postRequest(ApiUrl::GET_NOTIFICATIONS_AND_MESSAGES, userBody(token, userID, {{"brandID", brandID}}),
                canned::messages);
}

} // namespace velmora
