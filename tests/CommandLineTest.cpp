/*
 * Feeds argument strings through one helper to the parser and checks the defaults, the options
 * that replace them, the help and version texts, and that a refused argument is quoted in the
 * error.
 */
#include "CommandLine.h"

#include "constants/SettingsFile.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

CommandLine parse(const QString& arguments)
{
    // The first word takes the place of the program's own name. Skipping empty parts makes an
    // empty string yield that name alone, and no argument can contain a space.
    return CommandLine::parse(("velmora " + arguments).split(' ', Qt::SkipEmptyParts));
}

TEST(CommandLine, OptionsReplaceTheDefaults)
{
    const CommandLine plain = parse("");
    EXPECT_EQ(plain.error + plain.output, "");
    EXPECT_EQ(plain.settingsPath, SettingsFile::defaultPath());
    EXPECT_EQ(plain.device, RuntimeKind::Desktop);
    EXPECT_FALSE(plain.size);

    const CommandLine full = parse("--settings my.json --device=android --size 360x780");
    EXPECT_EQ(full.error + full.output, "");
    EXPECT_EQ(full.settingsPath, "my.json");
    EXPECT_EQ(full.device, RuntimeKind::Android);
    EXPECT_EQ(full.size, QSize(360, 780));
    EXPECT_EQ(parse("--device ios").device, RuntimeKind::Ios);
}

TEST(CommandLine, HelpAndVersionAreOutput)
{
    EXPECT_TRUE(parse("--help").output.startsWith("Usage: velmora"));
    EXPECT_EQ(parse("--version").output, "velmora 2.10");
}

TEST(CommandLine, AnErrorNamesTheCulprit)
{
    for (const auto& [arguments, culprit] : {
             // This row spells out std::pair so that the list's type can be deduced; the braced
             // rows after it then convert to it.
             std::pair{"--colour red", "colour"},
             {"--settings", "--settings"},
             {"stray", "stray"},
             {"--device watch", "watch"},
             {"--size 540", "'540'"},
             {"--size 0x960", "0x960"},
             {"--size 540x960x2", "540x960x2"},
             {"--size 540x99999999999", "540x99999999999"},
         }) {
        EXPECT_THAT(parse(arguments).error.toStdString(), testing::HasSubstr(culprit));
    }
}

} // namespace
} // namespace velmora
