#pragma once

#include "platform/device/DeviceInfo.h"

namespace velmora {

/// The facts of this computer, under the runtime version text of the kind of device that it stands in for.
class LinuxDeviceInfo : public DeviceInfo
{
public:
    explicit LinuxDeviceInfo(RuntimeKind kind)
        : m_kind(kind)
    {}

    [[nodiscard]] QString runtimeVersion() const override;
    [[nodiscard]] QString operatingSystem() const override;
    [[nodiscard]] std::optional<Details> details() const override;
    [[nodiscard]] std::optional<int> cutOutTopInset() const override { return std::nullopt; }

private:
    RuntimeKind m_kind;
};

} // namespace velmora
