/*
 * Maps requests to handlers through one ordered table and applies the checks they share.
 * `endpointOf` takes the first row that fits the method and path; `dispatch` finds the row again
 * by endpoint, so the request must carry its endpoint by then. The body's shape is checked first,
 * then, if the body holds a token, the sign-in and brand, and the handler runs last.
 */
#include "standin/Routes.h"

#include "standin/AppService.h"
#include "standin/BodyShape.h"
#include "standin/GameService.h"
#include "standin/LearningService.h"
#include "standin/Pages.h"
#include "standin/PushService.h"
#include "standin/WebSite.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>

namespace velmora::standin {

namespace {

struct Route {
    Endpoint endpoint;
    QString method;
    QString path; ///< A final "*" matches the rest of a path.
    Reply (*handler)(const Call&);
    BodyShape body;
};

// Appends the second shape's members to the first, which is taken by value so that the shared
// smaller shapes stay unchanged.
BodyShape operator+(BodyShape shape, const BodyShape& more)
{
    shape.insert(shape.end(), more.begin(), more.end());
    return shape;
}

std::vector<Route> makeRoutes()
{
    using enum BodyMember::Type;
    using enum Endpoint;

    const BodyShape credentials{{"email", Text}, {"password", Text}};
    const BodyShape build{{"platform", Text}, {"build", Integer}, {"isTestApp", Flag}};
    // The shapes built on `user` carry the token that sends a request through runSignedIn; those
    // built on `brand` add the brandID that is checked there.
    const BodyShape user{{"token", TextOrNull}, {"userID", Integer}};
    const BodyShape brand = user + BodyShape{{"brandID", Integer}};
    const BodyShape role = brand + BodyShape{{"jobRoleID", Integer}};
    const BodyShape course = brand + BodyShape{{"courseID", Integer}};
    const BodyShape marks{{"numCorrect", Integer}, {"numQuestions", Integer}, {"answers", Text}};
    const BodyShape quiz = brand + BodyShape{{"moduleID", Integer}} + marks;
    const BodyShape pushId = user + BodyShape{{"pushNotificationID", Text}, {"deviceID", Text}};
    const BodyShape result =
        user + BodyShape{{"gamePlayID", Integer}, {"win", Flag}, {"score", Integer}, {"time", Integer}};
    const BodyShape player{{"app_id", Text}, {"device_type", Integer}, {"notification_types", Integer}};
    const BodyShape tags{{"app_id", Text}, {"tags", TextMap}};

    const QString app = "/api/app/2.10/Service.svc/";
    const QString lane = "/api/game/2.10/lane_switch/Service.svc/";
    const QString slot = "/api/game/2.10/slot_machine/Service.svc/";

    // clang-format off
    return {
        {Login,                       "POST", app + "login",                       login,                credentials},
        {CheckAccessToken,            "POST", app + "checkaccesstoken",            acknowledge,          user},
        {CheckBuildNumber,            "POST", app + "checkbuildnumber",            checkBuild,           build},
        {GetNotificationsAndMessages, "POST", app + "getnotificationsandmessages", listAlerts,           brand},
        {SubmitPushNotificationId,    "POST", app + "submitpushnotificationid",    acknowledge,          pushId},
        {GetNews,                     "POST", app + "getnews",                     listNews,             role},
        {GetEnrolledCourse,           "POST", app + "getenrolledcourse",           describeCourse,       course},
        {SubmitLearningModuleResult,  "POST", app + "submitlearningmoduleresult",  markModule,           quiz},
        {GetGameCreditData,           "POST", app + "getgamecreditdata",           summariseCredits,     brand},
        {GetCampaignCenterAccess,     "POST", app + "getcampaigncenteraccess",     grantCampaignAccess,  brand},
        {GetCampaignCenterList,       "POST", app + "getcampaigncenterlist",       listCampaigns,        brand},
        {LaneSwitchDashboard,         "POST", lane + "getgamedashboard",           describeLaneSwitch,   brand},
        {LaneSwitchLaunch,            "POST", lane + "submitgamelaunch",           launchLaneSwitch,     brand},
        {LaneSwitchResult,            "POST", lane + "submitgameresult",           finishLaneSwitch,     result},
        {SlotMachineData,             "POST", slot + "getgamedata",                describeSlotMachine,  brand},
        {SlotMachineLaunch,           "POST", slot + "submitgamelaunch",           launchSlotMachine,    brand},
        {SlotMachineResult,           "POST", slot + "submitgameresult",           finishSlotMachine,    result},
        {CreatePushPlayer,            "POST", "/push/players",                     createPushPlayer,     player},
        {UpdatePushPlayer,            "PUT",  "/push/players/*",                   updatePushPlayer,     tags},
        {PasswordReset,               "POST", "/Account/forgot",                   resetPassword},
        {PasswordResetOutcome,        "GET",  "/Account/login",                    serveBlankPage},
        {Ping,                        "GET",  "/api/ping.html",                    serveBlankPage},
        {Config,                      "GET",  "/config_packages/2.10/config.json", serveConfig},
        {PackagePicture,              "GET",  "/config_packages/2.10/*",           servePackagePicture},
        {UploadedPicture,             "GET",  "/uploads/*",                        serveUploadedPicture},
        {Page,                        "GET",  "/pages/*",                          servePage},
        {UserPhoto,                   "GET",  "/*",                                serveUserPhoto},
    };
    // clang-format on
}

const std::vector<Route>& routes()
{
    // Built on first use. C++ lets one thread initialise a local static while others wait, and the
    // table is const afterwards, so endpointOf can read it without a lock.
    static const std::vector<Route> table = makeRoutes();
    return table;
}

bool matches(const Route& route, const Request& request)
{
    static const QRegularExpression photoPath(R"(\A/\d+\.jpg\z)");
    if (route.endpoint == Endpoint::UserPhoto && !photoPath.match(request.path).hasMatch()) {
        return false;
    }
    // A HEAD request uses the GET row, and its handler runs just as for GET.
    const QString method = request.method == "HEAD" ? "GET" : request.method;
    return route.method == method
           && (route.path.endsWith('*') ? request.path.startsWith(route.path.chopped(1))
                                        : request.path == route.path);
}

std::optional<QString> findBodyMismatch(const Route& route, const Request& request)
{
    if (route.method == "GET") {
        return std::nullopt;
    }
    // Parameters after the semicolon are ignored, so "application/json; charset=utf-8" passes. A
    // missing header reads as empty text and is refused.
    if (request.headers.value("content-type").section(';', 0, 0) != "application/json") {
        return "The content type is not application/json";
    }
    const auto document = QJsonDocument::fromJson(request.body);
    // A body that is no JSON object is passed on as a null value, so that it is not mistaken for
    // an empty object, which is what Request::json() would make of it.
    return findMismatch(document.isObject() ? document.object() : QJsonValue(), route.body);
}

// Takes the call by value, because dispatch holds a const one and the caller has to be filled in
// before the handler sees it.
Reply runSignedIn(const Route& route, Call call)
{
    const QJsonObject& body = call.body;
    call.caller = call.programme.findByToken(body["userID"].toInt(), body["token"].toString());
    if (call.caller == nullptr) {
        // A failure and not a refusal: a client that behaves well can hold an expired token, so
        // the status stays 200 and no refusal is recorded.
        return Reply::failure("token_mismatch");
    }
    // Set before the brand check, so a call that fails there still counts as the last one.
    call.programme.lastCaller = &call.caller->account;
    // Some signed-in calls, such as the token check and the game results, have no brandID in their
    // shape, so it is checked only when sent.
    if (body.contains("brandID") && !call.caller->account.brandIds.contains(body["brandID"].toInt())) {
        return Reply::failure("This brand is not assigned to you");
    }
    return route.handler(call);
}

} // namespace

Endpoint endpointOf(const Request& request)
{
    const auto route =
        std::ranges::find_if(routes(), [&](const Route& each) { return matches(each, request); });
    return route == routes().end() ? Endpoint::Unknown : route->endpoint;
}

Reply dispatch(Programme& programme, const Request& request)
{
    // Each endpoint has one row, so this is the row that endpointOf matched. Unknown has none and
    // ends in the 404.
    const auto route = std::ranges::find(routes(), request.endpoint, &Route::endpoint);
    if (route == routes().end()) {
        return Reply::refusal(404, "Unknown method or path");
    }
    if (const auto mismatch = findBodyMismatch(*route, request)) {
        return Reply::refusal(400, *mismatch);
    }
    const QString subPath = route->path.endsWith('*') ? request.path.mid(route->path.size() - 1) : QString();
    const Call call{programme, request, request.json(), subPath};
    // The token must be in the JSON body to count here. Pages carry theirs in the query, so
    // servePage does its own sign-in check.
    return call.body.contains("token") ? runSignedIn(*route, call) : route->handler(call);
}

} // namespace velmora::standin
