#pragma once

#include <QStringList>

namespace velmora {

/// The path of a program of tests/programs.
[[nodiscard]] QString testProgram(const QString& name);

/// Runs a shell script without a display or the user's session bus, and gives what it printed. The script
/// finds the test programs by name.
[[nodiscard]] QByteArray runScript(const QString& script);

/// The same, with a session bus of its own.
[[nodiscard]] QByteArray runScriptOnNewBus(const QString& script);

} // namespace velmora
