/*
 * Builds the sample replies for the app's web service. Each but `nothing` wraps its data in a
 * `response` object, and `accepted` first adds the success members to that data. Lists come from
 * `rows`, which calls a small function with each index, so ids, dates and texts derive from that
 * number. The news filters are counted from the very stories they go with, so the two agree.
 */
#include "constants/Config.h"
#include "services/CannedReplies.h"

#include <QDate>
#include <QLocale>

#include <array>

namespace velmora::canned {

namespace {

// At most 28, because `story` takes the index off the 28th day of a month, and an index of 28
// would give day 0, which is no date.
constexpr int STORY_COUNT = 19;
constexpr std::array CATEGORIES{"Product", "Incentives", "Training", "Events", "Winners"};
constexpr const char* FILLER = "This sample text stands in for a real one, and is long enough to run over "
                               "several lines of a phone's screen. ";

// Takes the object by value and adds to that copy. Success is the text `true`, not a JSON boolean,
// and `insert` replaces a member of the same name that the caller passed.
QJsonObject accepted(QJsonObject response)
{
    response.insert("success", "true");
    response.insert("error", "none");
    return reply(response);
}

QJsonObject question(int i)
{
    return {
        {"id", 10 + i},
        {"question", QString("Sample question %1: which of these answers is right?").arg(i + 1)},
        {"answer1", "This one"},
        {"answer2", "Not this one"},
        {"answer3", "Nor this one"},
        {"answer4", "None of them"},
        {"correctAnswer", 1},
        {"img", QString::number(i + 1)},
    };
}

// The score is text because a module with no attempts has no numbers to show: it gets `-/-` where
// another has `10/10`.
QJsonObject learningModule(int id, const QString& name, int attempts, int status, const QString& score)
{
    return {
        {"id", id},
        {"name", name},
        {"attempts", attempts},
        {"status", status},
        {"score", score},
        {"resource", "https://example.com/handbook"},
        {"img", QString("module%1.jpg").arg(id)},
        {"questions", rows(10, question)},
    };
}

// The C locale keeps the id the same whatever language the device runs in: 1 gives `jan`. Stories
// and filter entries both take their month ids from here, since the filter matches on equal text.
QString monthID(int month)
{
    return QLocale::c().monthName(month, QLocale::ShortFormat).toLower();
}

QJsonObject story(int i)
{
    // Index 0 falls on 28/12/2020, index 11 on 17/01/2020 and index 12 on 16/12/2020, so 19
    // stories reach every month, seven of them twice, and are not in order of date.
    const QDate date(2020, 12 - i % 12, 28 - i);
    return {
        {"id", i + 1},
        {"date", date.toString("dd/MM/yyyy")},
        {"category", QString::number(i % CATEGORIES.size() + 1)},
        {"month", monthID(date.month())},
        {"briefTitle", QString("Sample story %1").arg(i + 1)},
        {"title", QString("The full title of sample story %1").arg(i + 1)},
        {"intro", FILLER},
        {"copy", QString("<b>Sample story</b><br><br>%1<br>%1").arg(FILLER)},
        {"img", QString::number(i + 1)},
        {"icon", QString::number(i % CATEGORIES.size() + 1)},
    };
}

/// An entry of the filter for the stories whose `member` is `id`.
QJsonObject filterEntry(const QJsonArray& stories, const QString& member, const QString& id,
                        const QString& label)
{
    // Compares text with text, so a story has to store its category as a string such as `3`, not
    // as a number. Of the 19 stories, categories 1 to 4 get four each and category 5 gets three.
    const auto matches = [&](const QJsonValue& story) { return story[member] == id; };
    return {{"id", id},
            {"label", label},
            {"count", qint64(std::count_if(stories.begin(), stories.end(), matches))}};
}

} // namespace

QJsonObject nothing()
{
    return {};
}

QJsonObject acceptance()
{
    return accepted({});
}

QJsonObject buildNumber()
{
    return reply({{"newVersionAvailable", false}, {"configPath", Config::configFile()}});
}

QJsonObject login()
{
    // The token must not be empty, or the reply would not meet the check that `ApiService::login`
    // asks for.
    const QJsonObject user{
        {"id", 3},
        {"email", "sam.sample@example.com"},
        {"firstname", "Sam"},
        {"lastname", "Sample"},
        {"token", "00000000-0000-4000-8000-00000000cafe"},
        {"brandID", QJsonArray{1, 2, 3, 4, 6}},
        {"jobTitle", "Retail Sales Executive"},
        {"jobTitleID", 4},
        {"jobRole", "Sales Executive"},
        {"jobRoleID", 3},
        {"staffID", "S000003"},
        {"enableNPS", true},
    };
    return accepted({{"user", user}});
}

QJsonObject course()
{
    const QJsonArray modules{learningModule(3, "Know the range", 99, 2, "10/10"),
                             learningModule(5, "The perfect handover", 0, 0, "-/-")};
    return accepted(
        {{"id", 0}, {"introCopy", "Complete a module to earn a game credit."}, {"modules", modules}});
}

QJsonObject moduleResult()
{
    return reply({{"msg", "Congratulations, you have passed!\n\nA game credit is waiting for you."}});
}

QJsonObject news()
{
    const QJsonArray stories = rows(STORY_COUNT, story);
    const auto option = [](const QString& id, const QString& label) {
        return QJsonObject{{"id", id}, {"label", label}, {"open_menu_callback", "open" + label}};
    };
    const auto category = [&](int i) {
        // Index 0 is category 1, as in `story`; a different offset here would count the wrong
        // stories.
        return filterEntry(stories, "category", QString::number(i + 1), CATEGORIES[i]);
    };
    const auto month = [&](int i) {
        return filterEntry(stories, "month", monthID(i + 1), QLocale::c().monthName(i + 1));
    };
    const QJsonObject lists{
        {"filter_option", QJsonArray{option("category", "Category"), option("month", "Month")}},
        {"filter_category", rows(CATEGORIES.size(), category)},
        {"filter_month", rows(12, month)},
        {"stories", stories},
    };
    return reply({{"news", lists}});
}

QJsonObject gameCredits()
{
    return reply({
        {"velmoraGameTitle", "Vudo Vori"},
        {"velmoraGameHubCredits", 1},
        {"velmoraGameCampaignCredits", 0},
        {"npsGameTitle", "Ruri zu Vad"},
        {"npsGameCredits", 1},
    });
}

QJsonObject campaignAccess()
{
    return reply({{"hasAccess", true}});
}

QJsonObject campaigns()
{
    const auto campaign = [](int i) {
        return QJsonObject{
            {"id", i + 1},
            {"name", QString("Sample campaign %1").arg(i + 1)},
            {"date", QString("1 - 28 %1 2020").arg(QLocale::c().monthName(12 - i))},
            {"image", QString("campaign%1.jpg").arg(i + 1)},
            {"active", i < 2},
        };
    };
    return reply({{"campaigns", rows(5, campaign)}});
}

QJsonObject messages()
{
    const auto message = [](int i) {
        // The subjects cover an empty one, a short one and one of several lines. The `rows` call
        // below must not ask for more rows than there are subjects, as the index is not checked.
        constexpr std::array SUBJECTS{"", "A short subject",
                                      "A subject that goes on for so long that it needs a second line, and "
                                      "even a third one, to come to its end"};
        return QJsonObject{
            {"id", i},
            {"subject", SUBJECTS[i]},
            {"content", QString(FILLER).repeated(6)},
            {"date", QString("%1/12/2020").arg(14 - i)},
        };
    };
    return accepted({{"duration", "(Last 7 days)"}, {"messages", rows(3, message)}});
}

} // namespace velmora::canned
