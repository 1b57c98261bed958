#pragma once

#include <QStringList>

namespace velmora {

/// The path of a program of tests/programs.
[[nodiscard]] QString testProgram(const QString& name);

/// Runs a shell script in the sandbox's folders, with a runtime folder of its own and without a display or a
/// session bus, and gives what it printed. The script finds the test programs by name.
[[nodiscard]] QByteArray runScript(const QString& script);

/// The same, through scripts/isolated, with a session bus and an unlocked, empty keyring of its own. Its
/// files stay in the sandbox.
[[nodiscard]] QByteArray runScriptOnNewBus(const QString& script);

} // namespace velmora
