/*
 * Runs a client under a 60-second limit and expects one Inhibit, then one UnInhibit with cookie 7.
 */
#include "support/ChildProcess.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(LinuxKeepAwake, InhibitsOnceAndReleasesACookieThatComesLate)
{
    EXPECT_EQ(runScriptOnNewBus("timeout 60 keep_awake_client"), "Inhibit(keep_awake_client)UnInhibit(7)");
}

} // namespace
} // namespace velmora
