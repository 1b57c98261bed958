#pragma once

#include <QString>

namespace velmora::knownNoise {

/// Whether `line` is one that Qt or its web engine prints during the tests although nothing is wrong: the web
/// engine's word that it has no OpenGL off screen. Only these exact lines count.
[[nodiscard]] bool isKnown(const QString& line);

/// Keeps those lines, and only those, from the message handler in place, for the rest of the process.
void silence();

} // namespace velmora::knownNoise
