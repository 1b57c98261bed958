/*
 * Checks that the kind passed to the constructor, not the machine running the test, decides the
 * four characters that open the runtime version.
 */
#include "platform/device/linux/LinuxDeviceInfo.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(LinuxDeviceInfo, PresentsItselfAsTheKindOfDeviceAskedFor)
{
    for (const auto& [kind, code] : {std::pair(RuntimeKind::Desktop, "LNX "),
                                     {RuntimeKind::Ios, "IOS "},
                                     {RuntimeKind::Android, "AND "}})
        EXPECT_EQ(LinuxDeviceInfo(kind).runtimeVersion().left(4), code);
}

} // namespace
} // namespace velmora
