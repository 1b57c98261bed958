#pragma once

#include "platform/device/DeviceInfo.h"

#include <QSize>
#include <QStringList>

#include <optional>

namespace velmora {

/// What the program was asked to do: to run with these options, unless `error` or `output` is set.
struct CommandLine {
    /// `arguments` begins with the program's name. No application object is needed.
    [[nodiscard]] static CommandLine parse(const QStringList& arguments);

    QString settingsPath;
    RuntimeKind device = RuntimeKind::Desktop;
    std::optional<QSize> size; ///< The window's.

    /// The help or the version, for standard output, without a final line break.
    QString output;

    /// One line that names what is wrong, for standard error.
    QString error;
};

} // namespace velmora
