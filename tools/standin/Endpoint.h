#pragma once

namespace velmora::standin {

/// Everything that can be asked of the stand-in server. Routes.cpp gives each its address.
enum class Endpoint {
    Unknown, ///< No route has this method and path.

    Ping,
    Login,
    CheckAccessToken,
    CheckBuildNumber,
    GetNotificationsAndMessages,
    SubmitPushNotificationId,
    GetNews,
    GetEnrolledCourse,
    SubmitLearningModuleResult,
    GetGameCreditData,
    GetCampaignCenterAccess,
    GetCampaignCenterList,

    LaneSwitchDashboard,
    LaneSwitchLaunch,
    LaneSwitchResult,
    SlotMachineData,
    SlotMachineLaunch,
    SlotMachineResult,

    PasswordReset,
    PasswordResetOutcome, ///< Where the password reset redirects to.

    Config,
    PackagePicture,
    UploadedPicture,
    UserPhoto,
    Page,

    CreatePushPlayer,
    UpdatePushPlayer,
};

} // namespace velmora::standin
