/*
 * Writes a report to a file in the documents folder, then opens the mail composer with that file
 * attached. The write runs in the background, and the composer follows only if it worked.
 * Whichever step ends the attempt passes its outcome to `done`.
 */
#include "services/ReportMail.h"

#include "platform/core/Background.h"
#include "platform/device/Launcher.h"
#include "platform/storage/Files.h"
#include "state/AppController.h"

namespace velmora {

namespace {

using Outcome = ReportMail::Outcome;
using Done = std::function<void(Outcome)>;

Lifetime& run()
{
    return AppController::getInstance().lifetime();
}

void compose(const ReportMail& mail, const QString& path, const Done& done)
{
    Launcher& launcher = Launcher::current();
    if (!launcher.canComposeMail()) {
        done(Outcome::NoComposer);
        return;
    }
    launcher.composeMail(run(), {mail.recipient, mail.subject, mail.body, {{path, "text/plain"}}},
                         [done](bool opened) { done(opened ? Outcome::ComposerOpened : Outcome::Failed); });
}

void writeAndCompose(const ReportMail& mail, const Done& done)
{
    // There is no path if the name does not resolve inside the folder. `write` then gives false,
    // so `*path` is read only when it exists.
    const std::optional<QString> path = Files::resolveInside(Files::documentsFolder(), mail.file);
    const auto write = [path, report = mail.report] { return path && Files::write(*path, report.toUtf8()); };
    runInBackground(run(), write, [mail, path, done](bool written) {
        if (written)
            compose(mail, *path, done);
        else
            done(Outcome::Failed);
    });
}

} // namespace

void ReportMail::send(std::function<void(Outcome)> done) const
{
    // The mail is copied because the caller's may be a temporary that is gone before the user
    // answers. The answer itself is not used: the write is tried either way, and its result
    // decides.
    if (AppController::getInstance().getDevice() == AppController::ANDROID)
        Files::requestPermission(
            run(), [mail = *this, done = std::move(done)](bool) { writeAndCompose(mail, done); });
    else
        writeAndCompose(*this, done);
}

} // namespace velmora
