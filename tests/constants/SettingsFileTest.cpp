/*
 * Writes settings files to the default path within a sandbox, loads them, and checks what is
 * accepted, how a refusal is worded and which members are ignored where test switches are not
 * honoured. Most cases start from one sound object and change a single member, so that the outcome
 * can be put down to that member. A load is judged by its settings when it succeeds and by its
 * error when it does not.
 */
#include "constants/SettingsFile.h"

#include "platform/storage/Files.h"
#include "support/Json.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::HasSubstr;

class SettingsFileTest : public testing::Test
{
protected:
    SettingsFile loadText(const QByteArray& text, bool honourTestSwitches = true) const
    {
        // Overwrites the file of the call before, so one test can load many variants in turn.
        Files::write(path, text);
        return SettingsFile::load(path, honourTestSwitches);
    }

    SettingsFile loadWith(const QString& key, const QJsonValue& value, bool honourTestSwitches = true) const
    {
        return loadText(QJsonDocument(withMember(sound, key, value)).toJson(), honourTestSwitches);
    }

    // Members are initialised in the order of their declaration, so the sandbox must stay above
    // the path that is worked out from the defaults.
    Sandbox sandbox;
    QString path = SettingsFile::defaultPath();
    // Plain http appears here with loopback hosts only, written as a name, an IPv4 and an IPv6
    // address. BASE_URL lacks its final slash so that the loader has one to add.
    QJsonObject sound = jsonObject(R"({
        'BASE_URL': 'https://app.example.com', 'CONFIG_ROOT': 'http://localhost:8080/',
        'BASE_ACCOUNT_URL': 'http://[::1]/Account/', 'BASE_ADMIN_URL': 'http://127.0.0.1/',
        'EMAIL_SUPPORT': 'a@example.com', 'EMAIL_ENQUIRIES': 'b@example.com', 'EMAIL_APP_REPORT': 'c@example.com',
        'SUPPORT_PHONE': '+44 (1632) 960-000'})");
};

TEST_F(SettingsFileTest, ReadsASoundFileAndEndsEveryAddressWithASlash)
{
    // An empty address is accepted for this member and stays empty, with no slash added, whereas
    // an empty BASE_URL is refused.
    const SettingsFile file = loadWith("PUSH_SERVICE_URL", "");
    ASSERT_TRUE(file.settings) << file.error.toStdString();
    EXPECT_EQ(file.settings->BASE_URL, "https://app.example.com/");
    EXPECT_EQ(file.settings->BASE_ACCOUNT_URL, "http://[::1]/Account/");
    EXPECT_EQ(file.settings->EMAIL_APP_REPORT, "c@example.com");
    EXPECT_EQ(file.settings->PUSH_SERVICE_URL, "");
    EXPECT_FALSE(file.settings->isNonProduction());
}

TEST_F(SettingsFileTest, ABadMemberGivesOneLineThatNamesIt)
{
    // Undefined is no JSON value, so that row means an absent member. Two CONFIG_ROOT rows begin
    // like a loopback address but lead to another host, which a comparison of prefixes would let
    // through. The address ending in a line break checks that the error still fits on one line,
    // and BASE_ULR that an unknown name is refused.
    for (const auto& [key, value] : std::vector<std::pair<const char*, QJsonValue>>{
             {"BASE_URL", QJsonValue::Undefined},
             {"BASE_URL", ""},
             {"BASE_URL", 3},
             {"BASE_URL", "http://app.example.com/"},
             {"CONFIG_ROOT", "http://127.0.0.1.example.com/"},
             {"CONFIG_ROOT", "http://localhost@example.com/"},
             {"BASE_ADMIN_URL", "file:///srv/"},
             {"BASE_ACCOUNT_URL", "https://example.com/?a="},
             {"PUSH_SERVICE_URL", "http://push.example.com/"},
             {"PUSH_NOTIFICATION_SERVER_APP_ID", "1234"},
             {"EMAIL_SUPPORT", "--attach@example.com"},
             {"EMAIL_ENQUIRIES", "b@example.com\n"},
             {"SUPPORT_PHONE", "call us"},
             {"API_VERSION", 0.5},
             {"TEST_NOTCH", "true"},
             {"AUTO_LOGIN_EMAIL", false},
             {"BASE_ULR", "https://example.com/"},
         }) {
        const SettingsFile file = loadWith(key, value);
        EXPECT_FALSE(file.settings) << key;
        EXPECT_THAT(file.error.toStdString(), testing::AllOf(HasSubstr(key), testing::Not(HasSubstr("\n"))));
    }
}

TEST_F(SettingsFileTest, AMissingOrBrokenFileIsNamed)
{
    // Must come before the loads below, which create the file.
    EXPECT_TRUE(SettingsFile::load(path).error.startsWith(path + ": cannot read"));
    EXPECT_TRUE(loadText("{\"BASE_URL\": ").error.startsWith(path + ": broken JSON"));
    EXPECT_THAT(loadText("[]").error.toStdString(), HasSubstr("one JSON object"));
}

TEST_F(SettingsFileTest, TestSwitchesCountOnlyWhereHonoured)
{
    for (const QString key : {"API_VERSION", "TEST_API_SERVICE", "TEST_GAME_API_SERVICE",
                              "OFFLINE_APP_CONFIG", "ENABLE_ALL_BRANDS", "TEST_CONTEXT_LOSS", "TEST_NOTCH"}) {
        // API_VERSION takes a number where the others take true, and even 0 counts as a switch
        // that is set.
        const QJsonValue on = key == "API_VERSION" ? QJsonValue(0) : QJsonValue(true);
        EXPECT_TRUE(loadWith(key, on, true).settings.value().isNonProduction()) << key.toStdString();
        // A switch that is not honoured is dropped, not refused: the file still has to load.
        EXPECT_FALSE(loadWith(key, on, false).settings.value().isNonProduction()) << key.toStdString();
    }
    EXPECT_EQ(loadWith("AUTO_LOGIN_PASSWORD", "pw", true).settings.value().AUTO_LOGIN_PASSWORD, "pw");
    EXPECT_EQ(loadWith("AUTO_LOGIN_PASSWORD", "pw", false).settings.value().AUTO_LOGIN_PASSWORD, "");
}

} // namespace
} // namespace velmora
