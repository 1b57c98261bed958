/*
 * Answers device queries straight from public members, so a test can change a value at any time
 * and the next query sees it.
 */
#pragma once

#include "platform/device/DeviceInfo.h"

namespace velmora {

/// A device whose every value a test can set.
class FakeDeviceInfo : public DeviceInfo
{
public:
    [[nodiscard]] QString runtimeVersion() const override { return runtime; }
    [[nodiscard]] QString operatingSystem() const override { return system; }
    [[nodiscard]] std::optional<Details> details() const override { return deviceDetails; }
    [[nodiscard]] std::optional<int> cutOutTopInset() const override { return topInset; }

    QString runtime = "IOS 6.4.2";
    QString system = "Test OS 1.0";
    // This and the inset start empty, which stands for a device that reports neither.
    std::optional<Details> deviceDetails;
    std::optional<int> topInset;
};

} // namespace velmora
