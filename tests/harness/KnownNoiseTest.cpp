#include "support/KnownNoise.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(KnownNoise, OnlyTheExactKnownLinesAreKeptOffStandardError)
{
    for (const char* line : {"libpng error: Read Error", "No suitable graphics backend found\n"})
        EXPECT_TRUE(knownNoise::isKnown(line)) << line;
    for (const char* line :
         {"libpng error: IDAT: CRC error", "libpng error: Read Error in sheet.png",
          "QWebEngineView is neither a QObject, nor default- and copy-constructible. You should "
          "not use it as a QML type.",
          "QQmlComponent: Component is not ready", "No suitable graphics backend found\n\n", ""})
        EXPECT_FALSE(knownNoise::isKnown(line)) << line;

    EXPECT_EQ(knownNoise::withoutKnownLines("one\nlibpng error: Read Error\ntwo\n"), "one\ntwo\n");
    EXPECT_EQ(knownNoise::withoutKnownLines("libpng error: Read Error\n"), "");

    // The test program keeps them from Qt's message handler from the start.
    testing::internal::CaptureStderr();
    qWarning("libpng error: Read Error");
    qWarning("libpng error: IDAT: CRC error");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "libpng error: IDAT: CRC error\n");
}

} // namespace
} // namespace velmora
