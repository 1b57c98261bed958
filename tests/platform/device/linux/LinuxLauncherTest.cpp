/*
 * Replaces the mail program with shell scripts and checks what the launcher passes to them and how
 * it reports their outcome. PATH points at an empty temporary folder, so a composer exists once a
 * test installs one.
 */
#include "platform/device/linux/LinuxLauncher.h"

#include "platform/storage/Files.h"
#include "support/Wait.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace velmora {
namespace {

/// Puts a script of the test's in the place of `xdg-email`.
class LinuxLauncherTest : public testing::Test
{
protected:
    LinuxLauncherTest()
    {
        // The closure reads the old PATH as it is created, so this has to come before the line
        // that replaces it.
        owner.onEnd([path = qgetenv("PATH")] { qputenv("PATH", path); });
        qputenv("PATH", QFile::encodeName(folder.path()));
    }

    void installComposer(const QByteArray& script) const
    {
        Files::write(composer, "#!/bin/sh\n" + script);
        QFile::setPermissions(composer, QFile::ReadOwner | QFile::ExeOwner);
    }

    bool opens(const Launcher::Mail& mail)
    {
        std::optional<bool> opened;
        launcher.composeMail(owner, mail, [&](bool result) { opened = result; });
        EXPECT_TRUE(waitUntil([&] { return opened.has_value(); }));
        return opened.value_or(false);
    }

    const QTemporaryDir folder;
    const QString composer = folder.filePath("xdg-email");
    LinuxLauncher launcher;
    Lifetime owner;
};

TEST_F(LinuxLauncherTest, HandsEachPartOfAMailOverAsOneArgument)
{
    // Writes the arguments beside the script with a bar after each, so that one split in two would
    // show.
    installComposer(R"(printf '%s|' "$@" > "$0.arguments")");
    EXPECT_TRUE(launcher.canComposeMail());
    EXPECT_TRUE(opens({"a@b.example?bcc=c", "$(id); 'x'", "", {{"/a b.log", "text/plain"}}}));
    // The '?' and '=' of the address are escaped, so it cannot add a bcc field to the mailto link.
    // The subject arrives without being expanded by a shell, and the empty third field adds no
    // argument.
    EXPECT_EQ(Files::read(composer + ".arguments"),
              "--utf8|--subject|$(id); 'x'|--attach|/a b.log|mailto:a@b.example%3Fbcc%3Dc|");
}

TEST_F(LinuxLauncherTest, ReportsAComposerThatIsMissingOrFails)
{
    EXPECT_FALSE(launcher.canComposeMail());
    EXPECT_FALSE(opens({"a@b.example"}));
    installComposer("exit 3");
    EXPECT_FALSE(opens({"a@b.example"}));
}

} // namespace
} // namespace velmora
