#pragma once

#include "platform/device/CrashCapture.h"

namespace velmora {

/// Holds the report that a test gives it.
class FakeCrashCapture : public CrashCapture
{
public:
    void install() override { installed = true; }
    [[nodiscard]] std::optional<Report> pendingReport() const override { return report; }
    void purge() override { report.reset(); }

    bool installed = false;
    std::optional<Report> report;
};

} // namespace velmora
