/*
 * Turns a captured crash into a text of `name:value` lines, and mails such a text to support. The
 * check and the text both read the pending report afresh, and neither clears it, so a caller can
 * ask more than once. On a desktop there is no report, no text and no mail.
 */
#include "services/CrashReportManager.h"

#include "constants/Config.h"
#include "platform/device/CrashCapture.h"
#include "platform/device/DeviceInfo.h"
#include "services/ReportMail.h"
#include "state/AppController.h"
#include "state/RequestLog.h"

namespace velmora {

namespace {

constexpr QLatin1String FILENAME{"qelvelmora/performance.log"};
constexpr QLatin1String EMAIL_SUBJECT{"VELMORA Support"};
constexpr QLatin1String EMAIL_CONTENT{
    "Sending this report will help us to improve the VELMORA app experience. Please include any details "
    "below that would help us with the issue."};

bool isPhone()
{
    return AppController::getInstance().getDevice() != AppController::DESKTOP;
}

// A kind other than `NATIVE` yields no report, and on a desktop the crash capture is not even
// asked.
std::optional<CrashCapture::Report> pendingReport(int kind)
{
    return kind == CrashReportManager::NATIVE && isPhone() ? CrashCapture::current().pendingReport()
                                                           : std::nullopt;
}

QStringList deviceDetails()
{
    const std::optional<DeviceInfo::Details> known = DeviceInfo::current().details();
    // The empty details only give the lines below something to read; when nothing is known, `line`
    // ignores the values.
    const DeviceInfo::Details device = known.value_or(DeviceInfo::Details{});
    // Keeps two gaps apart: `brand:unknown` means that no details could be had at all,
    // `brand:null` that only this one is missing. The screen size is not optional, so its two
    // numbers are wrapped to fit.
    const auto line = [&](const QString& name, const auto& value) -> QString {
        if (!known)
            return name + ":unknown";
        return value ? (name + ":%1").arg(*value) : name + ":null";
    };
    return {
        line("brand", device.brand),
        line("manufacturer", device.manufacturer),
        line("device", device.device),
        line("model", device.model),
        line("yearClass", device.yearClass),
        line("product", device.product),
        line("screenWidth", std::optional(device.screenSize.width())),
        line("screenHeight", std::optional(device.screenSize.height())),
        line("osName", device.osName),
        line("osType", device.osType),
        line("osVersion", device.osVersion),
        line("osApiLevel", device.osApiLevel),
    };
}

} // namespace

void CrashReportManager::nativeInitUncaughtExceptionHandler() const
{
    if (isPhone())
        CrashCapture::current().install();
}

bool CrashReportManager::hasPendingExceptions(int kind) const
{
    return pendingReport(kind).has_value();
}

QString CrashReportManager::processPendingExceptions(int kind) const
{
    const std::optional<CrashCapture::Report> crash = pendingReport(kind);
    if (!crash)
        return {};

    QStringList lines{"NATIVE_EXCEPTION"};
    lines += deviceDetails();
    lines += "Timestamp:" + reportTimeText(QDateTime::fromMSecsSinceEpoch(crash->timestamp));
    lines += "Name:" + crash->name;
    lines += "Reason:" + crash->reason;
    // The trace comes last, so its own line breaks cannot part the fields above it.
    lines += "Report:" + crash->stackTrace;
    return lines.join('\n');
}

void CrashReportManager::submitLog(const QString& report) const
{
    // The empty callback drops the outcome, so a failed write or a missing composer stays silent.
    if (isPhone())
        ReportMail{FILENAME, report, Config::settings().EMAIL_SUPPORT, EMAIL_SUBJECT, EMAIL_CONTENT}.send(
            [](ReportMail::Outcome) {});
}

} // namespace velmora
