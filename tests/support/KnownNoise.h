#pragma once

#include <QString>

namespace velmora::knownNoise {

/// Whether `line` is one that Qt or its web engine prints during the tests although nothing is wrong: the
/// type registrations of the web view's QML module, the web engine without OpenGL or, as root, without its
/// sandbox, and libpng reading the pictures that tests damage on purpose. Only these exact lines count.
[[nodiscard]] bool isKnown(const QString& line);

/// `text` without its known lines.
[[nodiscard]] QString withoutKnownLines(const QString& text);

/// Keeps those lines, and only those, from the message handler in place, for the rest of the process.
void silence();

/// Holds standard error while it lives, and then passes on what was written to it without the known lines.
/// For what a library writes there itself, as libpng does about a picture that a test damaged on purpose.
class QuietStandardError
{
public:
    QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError();
};

} // namespace velmora::knownNoise
