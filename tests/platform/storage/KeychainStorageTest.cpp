/*
 * Compares what keyring_client processes print with a working, a missing and a silent keyring, and
 * in the first two cases checks that no sandbox file holds the token.
 */
#include "support/ChildProcess.h"
#include "support/Sandbox.h"

#include <QLocalServer>

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(KeychainStorage, KeepsTheLastSecretOfEachServerInARealKeyring)
{
    const Sandbox sandbox;
    // Each run prints what it found before the > and what it ended with after it: the third finds
    // token-of-a and leaves nothing, so the fourth prints [>].
    EXPECT_EQ(runScriptOnNewBus(R"(
        keyring_client https://a/ early '' token-of-a
        keyring_client https://b/ token-of-b
        keyring_client https://a/ ''
        keyring_client https://a/
        keyring_client https://b/)"),
              "[>token-of-a][>token-of-b][token-of-a>][>][token-of-b>token-of-b]");
    EXPECT_EQ(sandbox.filesContaining("token-of-b"), QStringList());
}

TEST(KeychainStorage, KeepsTheSecretForTheRunOnlyWithoutAKeyring)
{
    const Sandbox sandbox;
    EXPECT_EQ(runScript("keyring_client https://a/ token-of-a; keyring_client https://a/"),
              "[>token-of-a][>]");
    EXPECT_EQ(sandbox.filesContaining("token-of-a"), QStringList());
}

TEST(KeychainStorage, BecomesReadyThoughTheKeyringNeverAnswers)
{
    const Sandbox sandbox;
    QLocalServer silentBus;
    // The socket listens but nobody replies, so a client could wait forever; timeout would end it.
    ASSERT_TRUE(silentBus.listen(sandbox.path() + "/bus"));
    EXPECT_EQ(runScript("PATIENCE_MS=100 DBUS_SESSION_BUS_ADDRESS=unix:path=" + silentBus.fullServerName()
                        + " timeout 20 keyring_client https://a/"),
              "[>]");
}

} // namespace
} // namespace velmora
