#pragma once

#include "standin/Call.h"

/// @file
/// The app service's handlers for sign-in, the build check, alerts, news and campaigns.

namespace velmora::standin {

[[nodiscard]] Reply login(const Call& call);
[[nodiscard]] Reply checkBuild(const Call& call);
[[nodiscard]] Reply listAlerts(const Call& call);
[[nodiscard]] Reply listNews(const Call& call);
[[nodiscard]] Reply grantCampaignAccess(const Call& call);
[[nodiscard]] Reply listCampaigns(const Call& call);

/// For the calls that need nothing but a valid token.
[[nodiscard]] Reply acknowledge(const Call& call);

} // namespace velmora::standin
