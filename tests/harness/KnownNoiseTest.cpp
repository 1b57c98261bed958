/*
 * Checks that a line is known noise only as a whole, with at most one line end after it, and that
 * the running test program already drops such a line.
 */
#include "support/KnownNoise.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(KnownNoise, OnlyTheExactKnownLinesAreKeptOffStandardError)
{
    for (const char* line : {"No suitable graphics backend found", "No suitable graphics backend found\n"})
        EXPECT_TRUE(knownNoise::isKnown(line)) << line;
    for (const char* line :
         {"libpng error: Read Error", "No suitable graphics backend found. Twice",
          "QWebEngineView is neither a QObject, nor default- and copy-constructible. You should "
          "not use it as a QML type.",
          "QQmlComponent: Component is not ready", "No suitable graphics backend found\n\n", ""})
        EXPECT_FALSE(knownNoise::isKnown(line)) << line;

    // The test program keeps them from Qt's message handler from the start.
    testing::internal::CaptureStderr();
    // Both lines take the same way out, so the second shows that the first was filtered and not
    // merely lost.
    qWarning("No suitable graphics backend found");
    qWarning("libpng error: Read Error");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "libpng error: Read Error\n");
}

} // namespace
} // namespace velmora
