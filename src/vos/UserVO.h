#pragma once

#include <QString>

#include <array>
#include <vector>

namespace velmora {

/// A tag that the server wants the push service to know the user by.
struct CustomTag {
    QString key;
    QString value;

    bool operator==(const CustomTag&) const = default;
};

/// The signed-in user. Here as in every record, a text that is absent is a null string.
struct UserVO {
    int id = 0;
    QString token; ///< A secret: never stored with the record, logged or traced.
    QString firstname;
    QString lastname;
    QString email;
    int jobTitleID = 0;
    QString staffID;
    std::vector<CustomTag> customTags;
    std::vector<int> brandID;
    QString jobTitle;
    bool enableNPS = false;
    int jobRoleID = 0;
    QString jobRole;

    int viewedPrizeDrawID = 0;
    int viewedSpotPrizeID = 0;
    int viewedInstantWinID = 0;
    int viewedNotificationLearnID = 0;
    int viewedNotificationSellID = 0;
    int viewedNotificationPlayID = 0;
    int viewedNotificationWinnersID = 0;
    int viewedNotificationMyRewardsID = 0;
    int viewedNotificationPrizeDrawID = 0;
    int viewedNotificationNewsID = 0;
    int viewedNotificationTCID = 0;
    int viewedNotificationFAQID = 0;
    int viewedNotificationPrivacyPolicyID = 0;

    bool operator==(const UserVO&) const = default;
};

/// One of the user's "viewed" ids, which the server never sends: a sign-in carries them over.
struct ViewedID {
    const char* name;
    int UserVO::*member;
};

inline constexpr auto VIEWED_IDS = std::to_array<ViewedID>({
    {"viewedPrizeDrawID", &UserVO::viewedPrizeDrawID},
    {"viewedSpotPrizeID", &UserVO::viewedSpotPrizeID},
    {"viewedInstantWinID", &UserVO::viewedInstantWinID},
    {"viewedNotificationLearnID", &UserVO::viewedNotificationLearnID},
    {"viewedNotificationSellID", &UserVO::viewedNotificationSellID},
    {"viewedNotificationPlayID", &UserVO::viewedNotificationPlayID},
    {"viewedNotificationWinnersID", &UserVO::viewedNotificationWinnersID},
    {"viewedNotificationMyRewardsID", &UserVO::viewedNotificationMyRewardsID},
    {"viewedNotificationPrizeDrawID", &UserVO::viewedNotificationPrizeDrawID},
    {"viewedNotificationNewsID", &UserVO::viewedNotificationNewsID},
    {"viewedNotificationTCID", &UserVO::viewedNotificationTCID},
    {"viewedNotificationFAQID", &UserVO::viewedNotificationFAQID},
    {"viewedNotificationPrivacyPolicyID", &UserVO::viewedNotificationPrivacyPolicyID},
});

} // namespace velmora
