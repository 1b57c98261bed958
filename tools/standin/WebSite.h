#pragma once

#include "standin/Call.h"

/// @file
/// The handlers outside the services: the configuration package, pictures and the password reset.

namespace velmora::standin {

[[nodiscard]] Reply serveConfig(const Call& call);
[[nodiscard]] Reply servePackagePicture(const Call& call);
[[nodiscard]] Reply serveUploadedPicture(const Call& call);

/// Nobody has one, but it is no fault to ask.
[[nodiscard]] Reply serveUserPhoto(const Call& call);

/// For the addresses at which only the status matters.
[[nodiscard]] Reply serveBlankPage(const Call& call);

/// Redirects to an address that ends in "?message=3" for a known e-mail address, else in "?message=2".
[[nodiscard]] Reply resetPassword(const Call& call);

} // namespace velmora::standin
