/*
 * Each handler turns one Call into a Reply and keeps nothing between calls. Pictures and the
 * configuration come from the programme's content; the other replies are built on the spot.
 */
#include "standin/WebSite.h"

namespace velmora::standin {

namespace {

constexpr auto PACKAGE_FOLDER = "built/package";

Reply servePicture(const Call& call, const QString& folder)
{
    const auto picture = call.programme.content.file(folder, call.subPath);
    if (!picture) {
        return Reply::refusal(404, "No such picture");
    }
    // The test is case-sensitive: "a.png" goes out as PNG, any other ending as JPEG.
    return {.body = *picture, .contentType = call.subPath.endsWith(".png") ? "image/png" : "image/jpeg"};
}

} // namespace

Reply serveConfig(const Call& call)
{
    auto config = call.programme.content.file(PACKAGE_FOLDER, "config.json");
    if (!config) {
        return Reply::refusal(404, "The assets hold no configuration package");
    }
    // The root is filled in per request because the port may be a free one, which no stored
    // package can name.
    return {.body = config->replace("{{ROOT}}", call.programme.root.toUtf8())};
}

Reply servePackagePicture(const Call& call)
{
    return servePicture(call, PACKAGE_FOLDER);
}

Reply serveUploadedPicture(const Call& call)
{
    return servePicture(call, "built/uploads");
}

Reply serveUserPhoto(const Call& /*call*/)
{
    return Reply::html("No photo", 404);
}

Reply serveBlankPage(const Call& /*call*/)
{
    return Reply::html("<!DOCTYPE html><title>VELMORA</title>");
}

Reply resetPassword(const Call& call)
{
    // Comparing the whole list also turns away a query with no names or with an extra one.
    if (call.request.queryNames() != QStringList{"email"}) {
        return Reply::refusal(400, "The query must hold exactly the member email");
    }
    const bool known = call.programme.findByEmail(call.request.queryValue("email")) != nullptr;
    return Reply::redirect(call.programme.root + "Account/login?message=" + (known ? '3' : '2'));
}

} // namespace velmora::standin
