#pragma once

#include "platform/device/CrashCapture.h"

namespace velmora {

/// Handlers for the fatal signals and for `std::terminate` that write a report with a stack trace into the
/// data folder, then let the process die. Once installed they stay for the life of the process.
class LinuxCrashCapture : public CrashCapture
{
public:
    void install() override;
    [[nodiscard]] std::optional<Report> pendingReport() const override;
    void purge() override;
};

} // namespace velmora
