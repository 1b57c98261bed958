#pragma once

#include "platform/core/Service.h"

#include <QString>

#include <optional>

namespace velmora {

/// Records a crash so that a later run can report it.
class CrashCapture : public Service<CrashCapture>
{
public:
    struct Report {
        /// Milliseconds since the Unix epoch.
        qint64 timestamp = 0;
        QString name;
        QString reason;
        QString stackTrace;
    };

    /// Crashes are recorded from now on.
    virtual void install() = 0;

    /// The last crash, until it is purged.
    [[nodiscard]] virtual std::optional<Report> pendingReport() const = 0;
    virtual void purge() = 0;
};

} // namespace velmora
