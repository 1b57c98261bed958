#pragma once

#include <QString>

namespace velmora {

/// Turns the crash of an earlier run into a mail to the support desk. Only phones capture crashes. No failure
/// here is shown to the user.
class CrashReportManager
{
public:
    /// The one kind of report: that of the device's crash capture.
    static constexpr int NATIVE = 0;

    void nativeInitUncaughtExceptionHandler() const;

    [[nodiscard]] bool hasPendingExceptions(int kind) const;

    /// The text of the pending report, which stays pending; empty if there is none.
    [[nodiscard]] QString processPendingExceptions(int kind) const;

    /// Returns at once, and later opens the mail composer with `report` attached.
    void submitLog(const QString& report) const;
};

} // namespace velmora
