#pragma once

#include "platform/core/Service.h"

#include <QSize>
#include <QString>

#include <optional>

namespace velmora {

/// The kind of device that the runtime presents itself as.
enum class RuntimeKind { Desktop, Ios, Android };

/// What the app can know about the device that it runs on.
class DeviceInfo : public Service<DeviceInfo>
{
public:
    /// A member is none where the device has no such value.
    struct Details {
        std::optional<QString> brand;
        std::optional<QString> manufacturer;
        std::optional<QString> device;
        std::optional<QString> model;
        std::optional<int> yearClass;
        std::optional<QString> product;
        /// In pixels.
        QSize screenSize;
        std::optional<QString> osName;
        std::optional<QString> osType;
        std::optional<QString> osVersion;
        std::optional<int> osApiLevel;
    };

    /// Three letters for the platform ("IOS", "AND" or "LNX"), a blank and the runtime's version.
    [[nodiscard]] virtual QString runtimeVersion() const = 0;

    /// The name and version of the operating system.
    [[nodiscard]] virtual QString operatingSystem() const = 0;

    /// None if the device gives no details.
    [[nodiscard]] virtual std::optional<Details> details() const = 0;

    /// The top inset of the display cut-out; none unless a cut-out affects the view.
    [[nodiscard]] virtual std::optional<int> cutOutTopInset() const = 0;
};

} // namespace velmora
