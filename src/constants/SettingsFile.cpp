/*
 * Reads the settings file and gives either a full Settings or an error text. load() hands the path
 * to readFile(), which parses the JSON, and readObject() checks the object against KEYS, where a
 * key has its use and a rule that both tests the value and stores it. The first fault ends the
 * reading, and load() puts the path in front of its text. Half-read settings are not returned,
 * since a fault replaces the whole result.
 */
#include "constants/SettingsFile.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <array>

namespace velmora {

namespace {

/// What a key's value must be, and how a sound one gets into the settings.
struct Rule {
    const char* expectation;
    // May store the value even when it returns false, so the settings must then be dropped, as
    // readObject() does.
    bool (*take)(const QJsonValue& value, Settings& settings);
};

// A Required key must be present; an Optional one may be missing or empty. A TestOnly key may be
// missing, and its value counts only if test switches are honoured.
enum Use { Required, Optional, TestOnly };

struct Key {
    const char* name;
    Use use;
    Rule rule;
};

bool isSafeAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    // A query or fragment is refused because paths are appended to the address and would land
    // inside it.
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment()
        || !url.userInfo().isEmpty())
        return false;
    const bool isLoopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    return url.scheme() == "https" || (url.scheme() == "http" && isLoopback);
}

template <QString Settings::*member>
constexpr Rule ADDRESS{"an https address without a query (or http, for a loopback host)",
                       [](const QJsonValue& value, Settings& settings) {
                           const QString text = value.toString();
                           // A value that is not a string becomes an empty text here, which the
                           // check then refuses for want of a host.
                           settings.*member = text.endsWith('/') ? text : text + '/';
                           return isSafeAddress(text);
                       }};

template <QString Settings::*member, const char* pattern>
bool takeText(const QJsonValue& value, Settings& settings)
{
    settings.*member = value.toString();
    const QRegularExpression form(QRegularExpression::anchoredPattern(QLatin1String(pattern)));
    // toString() turns a number into an empty text, which ANY_FORM would match, hence the test for
    // a string.
    return value.isString() && form.match(settings.*member).hasMatch();
}

// The forms are named arrays because a string literal cannot be a template argument.
constexpr char EMAIL_FORM[] = R"(\w[\w.+'-]*@\w[\w.-]*)";
constexpr char PHONE_FORM[] = R"(\+?[ ()-]*\d[\d ()-]*)";
// 8 digits, three groups of a hyphen and 4, then a hyphen and 12 make 8 + 15 + 13 = 36 characters.
constexpr char GUID_FORM[] = "[[:xdigit:]]{8}(-[[:xdigit:]]{4}){3}-[[:xdigit:]]{12}";
constexpr char ANY_FORM[] = ".*";

template <QString Settings::*member>
constexpr Rule EMAIL{"an e-mail address", takeText<member, EMAIL_FORM>};

template <QString Settings::*member>
constexpr Rule PHONE{"a telephone number", takeText<member, PHONE_FORM>};

template <QString Settings::*member>
constexpr Rule GUID{"a GUID of 36 characters", takeText<member, GUID_FORM>};

template <QString Settings::*member>
constexpr Rule TEXT{"a text of one line", takeText<member, ANY_FORM>};

template <bool Settings::*member>
constexpr Rule SWITCH{"true or false", [](const QJsonValue& value, Settings& settings) {
                          settings.*member = value.toBool();
                          return value.isBool();
                      }};

template <int Settings::*member>
constexpr Rule COUNT{"a whole number, 0 or more", [](const QJsonValue& value, Settings& settings) {
                         // toInt() falls back to -1 for a value that is no whole number, so 3 is
                         // taken, while 1.5 and "3" are refused.
                         settings.*member = value.toInt(-1);
                         return settings.*member >= 0;
                     }};

// A setting needs a row here, or its key is refused as unknown. Among known keys, the order
// decides which fault is reported first.
constexpr auto KEYS = std::to_array<Key>({
    {"BASE_URL", Required, ADDRESS<&Settings::BASE_URL>},
    {"CONFIG_ROOT", Required, ADDRESS<&Settings::CONFIG_ROOT>},
    {"BASE_ACCOUNT_URL", Required, ADDRESS<&Settings::BASE_ACCOUNT_URL>},
    {"BASE_ADMIN_URL", Required, ADDRESS<&Settings::BASE_ADMIN_URL>},
    {"EMAIL_SUPPORT", Required, EMAIL<&Settings::EMAIL_SUPPORT>},
    {"EMAIL_ENQUIRIES", Required, EMAIL<&Settings::EMAIL_ENQUIRIES>},
    {"EMAIL_APP_REPORT", Required, EMAIL<&Settings::EMAIL_APP_REPORT>},
    {"SUPPORT_PHONE", Required, PHONE<&Settings::SUPPORT_PHONE>},
    {"PUSH_SERVICE_URL", Optional, ADDRESS<&Settings::PUSH_SERVICE_URL>},
    {"PUSH_NOTIFICATION_SERVER_APP_ID", Optional, GUID<&Settings::PUSH_NOTIFICATION_SERVER_APP_ID>},
    {"API_VERSION", TestOnly, COUNT<&Settings::API_VERSION>},
    {"TEST_API_SERVICE", TestOnly, SWITCH<&Settings::TEST_API_SERVICE>},
    {"TEST_GAME_API_SERVICE", TestOnly, SWITCH<&Settings::TEST_GAME_API_SERVICE>},
    {"OFFLINE_APP_CONFIG", TestOnly, SWITCH<&Settings::OFFLINE_APP_CONFIG>},
    {"ENABLE_ALL_BRANDS", TestOnly, SWITCH<&Settings::ENABLE_ALL_BRANDS>},
    {"TEST_CONTEXT_LOSS", TestOnly, SWITCH<&Settings::TEST_CONTEXT_LOSS>},
    {"TEST_NOTCH", TestOnly, SWITCH<&Settings::TEST_NOTCH>},
    {"AUTO_LOGIN_EMAIL", TestOnly, TEXT<&Settings::AUTO_LOGIN_EMAIL>},
    {"AUTO_LOGIN_PASSWORD", TestOnly, TEXT<&Settings::AUTO_LOGIN_PASSWORD>},
});

SettingsFile failure(QString error)
{
    return {.error = std::move(error)};
}

SettingsFile readObject(const QJsonObject& object, bool honourTestSwitches)
{
    // A mistyped key is reported, since passing over it would leave its setting at the default
    // unnoticed.
    for (const QString& name : object.keys()) {
        if (std::ranges::none_of(KEYS, [&](const Key& key) { return name == key.name; }))
            return failure("unknown key \"" + name.simplified() + '"');
    }

    Settings settings;
    // Takes the test-only values when they are not honoured, so that they are still checked. An
    // API_VERSION of 0 then passes its rule, but the settings returned keep 1.
    Settings ignored;
    for (const Key& key : KEYS) {
        const QString name = key.name;
        const QJsonValue value = object[name];
        if (value.isUndefined() && key.use == Required)
            return failure(name + " is missing");
        // A JSON null is not undefined, so it goes on to the rule, which refuses it.
        if (value.isUndefined() || (key.use == Optional && value == ""))
            continue;
        if (!key.rule.take(value, key.use == TestOnly && !honourTestSwitches ? ignored : settings))
            return failure(name + " must be " + key.rule.expectation);
    }
    return {.settings = settings};
}

SettingsFile readFile(const QString& path, bool honourTestSwitches)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure("cannot read the settings file: " + file.errorString());

    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse);
    if (parse.error != QJsonParseError::NoError)
        return failure(QString("broken JSON at byte %1: %2").arg(parse.offset).arg(parse.errorString()));
    if (!document.isObject())
        return failure("the settings must be one JSON object");
    return readObject(document.object(), honourTestSwitches);
}

} // namespace

QString SettingsFile::defaultPath()
{
    const QString name = "velmora/settings.json";
    // locate() gives the first match, looking in the user's own folder before the system's. If
    // there is none, the writable place is returned, so that the error names a path where the file
    // can be put.
    const QString found = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, name);
    return found.isEmpty()
               ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + name
               : found;
}

SettingsFile SettingsFile::load(const QString& path, bool honourTestSwitches)
{
    SettingsFile file = readFile(path, honourTestSwitches);
    if (!file.settings)
        file.error.prepend(path + ": ");
    return file;
}

} // namespace velmora
