#include "platform/device/linux/LinuxLauncher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace velmora {

namespace {

constexpr QLatin1String COMPOSER("xdg-email");

/// The command may last as long as the mail program does. If it has not failed by now, the composer is open.
constexpr std::chrono::seconds TIME_TO_FAIL(3);

QStringList argumentsFor(const Launcher::Mail& mail)
{
    QStringList arguments = {"--utf8"};
    // The command refuses an empty value.
    if (!mail.subject.isEmpty())
        arguments << "--subject" << mail.subject;
    if (!mail.body.isEmpty())
        arguments << "--body" << mail.body;
    for (const Launcher::Attachment& attachment : mail.attachments)
        arguments << "--attach" << attachment.path;
    // As a link, the address can pass neither for an option nor for further fields.
    return arguments << "mailto:" + QUrl::toPercentEncoding(mail.recipient, "@");
}

} // namespace

bool LinuxLauncher::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool LinuxLauncher::canComposeMail() const
{
    return !QStandardPaths::findExecutable(COMPOSER).isEmpty();
}

void LinuxLauncher::composeMail(Lifetime& owner, const Mail& mail, std::function<void(bool)> done)
{
    const auto report =
        owner.guard([pending = std::make_shared<decltype(done)>(std::move(done))](bool opened) {
            if (const auto once = std::exchange(*pending, {}))
                once(opened);
        });

    // Nothing owns the process, because destroying it would close the user's draft.
    auto* process = new QProcess;
    const auto finish = [process, report] {
        process->deleteLater();
        report(process->error() == QProcess::UnknownError && process->exitCode() == 0);
    };
    QObject::connect(process, &QProcess::finished, process, finish);
    QObject::connect(process, &QProcess::errorOccurred, process, finish, Qt::QueuedConnection);
    QTimer::singleShot(TIME_TO_FAIL, Qt::PreciseTimer, process, [report] { report(true); });
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    process->start(COMPOSER, argumentsFor(mail));
}

} // namespace velmora
