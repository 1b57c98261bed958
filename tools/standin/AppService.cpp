/*
 * Answers the app's requests for sign-in, version check, alerts, news and campaigns. Each handler
 * takes a `Call`, reads its body or the shared programme, and returns a `Reply`. `login` leaves
 * the caller in the programme, where `checkBuild` finds it, so the version answer depends on who
 * signed in last. The content gives days relative to today, and the handlers turn them into dates,
 * so it stays current whenever the server runs.
 */
#include "standin/AppService.h"

#include <algorithm>

namespace velmora::standin {

namespace {

// Joins the account's fixed data with the token of this participant. The retailer has no field of
// its own and travels as a custom tag.
QJsonObject userRecord(const Participant& participant)
{
    const Account& account = participant.account;
    QJsonArray brandIds;
    std::ranges::copy(account.brandIds, std::back_inserter(brandIds));
    return {
        {"id", account.id},
        {"token", participant.token},
        {"email", account.email},
        {"firstname", account.firstName},
        {"lastname", account.lastName},
        {"staffID", account.staffId},
        {"jobTitle", account.jobTitle},
        {"jobTitleID", account.jobTitleId},
        {"jobRole", account.jobRole},
        {"jobRoleID", account.jobRoleId},
        {"brandID", brandIds},
        {"enableNPS", account.npsEnabled},
        {"customTags", QJsonArray{QJsonObject{{"Key", "retailer"}, {"Value", account.retailer}}}},
    };
}

/// Turns the content's `daysAgo` into the `date` that the app shows.
QJsonObject dated(QJsonObject entry)
{
    // `take` reads `daysAgo` and removes it in one step, so it does not reach the app. A value of
    // 3 gives the date for -3, and a missing one counts as 0, today. The right side runs first, so
    // the removal cannot disturb the reference to `date`.
    entry["date"] = dateText(-entry.take("daysAgo").toInt());
    return entry;
}

/// The filter entries, each with the number of stories whose `member` is its id.
QJsonArray counted(const QList<QJsonObject>& filters, const QJsonArray& stories, const QString& member)
{
    QJsonArray entries;
    for (QJsonObject filter : filters) {
        const QJsonValue id = filter.value("id");
        // JSON values are equal only if their types match too, so an id of 1 does not count
        // stories marked "1". A filter without stories stays in the list with 0.
        filter["count"] = static_cast<int>(std::count_if(
            stories.begin(), stories.end(), [&](const QJsonValue& story) { return story[member] == id; }));
        entries.append(filter);
    }
    return entries;
}

} // namespace

Reply login(const Call& call)
{
    const Participant* participant = call.programme.findByEmail(call.body["email"].toString());
    // An unknown address and a wrong password get the same answer.
    if (participant == nullptr || participant->account.password != call.body["password"].toString()) {
        return Reply::failure("The email address or password is incorrect");
    }
    // Set only on success, so a failed attempt leaves the previous caller in place.
    call.programme.lastCaller = &participant->account;
    return Reply::success({{"user", userRecord(*participant)}});
}

Reply checkBuild(const Call& call)
{
    const QString platform = call.body["platform"].toString();
    if (platform != "ios" && platform != "android") {
        return Reply::refusal(400, "Unknown platform " + platform);
    }
    // Null until somebody has signed in, and the answer is then that no update is needed.
    const Account* caller = call.programme.lastCaller;
    return Reply::success({
        {"newVersionAvailable", caller != nullptr && caller->mustUpdate},
        {"link", "https://store.velmora.example/" + platform},
    });
}

Reply listAlerts(const Call& call)
{
    const QJsonObject& alerts = call.programme.content.alerts;
    QJsonArray messages;
    std::ranges::transform(objectsOf(alerts["messages"]), std::back_inserter(messages), dated);
    return Reply::success({{"duration", alerts["duration"]}, {"messages", messages}});
}

Reply listNews(const Call& call)
{
    const QJsonObject& content = call.programme.content.news;
    QJsonArray stories;
    QList<QJsonObject> months;
    for (QJsonObject story : objectsOf(content["stories"])) {
        // Read without removing it, since `dated` still needs `daysAgo` at the end of the loop.
        const int day = -story.value("daysAgo").toInt();
        const QJsonObject month{{"id", dateText(day, "MMM").toLower()}, {"label", dateText(day, "MMMM")}};
        // Each month is listed once, in the order in which the stories first reach it.
        if (!months.contains(month)) {
            months.append(month);
        }
        story["month"] = month["id"];
        story["icon"] = story.value("category");
        stories.append(dated(story));
    }
    // The counts need the complete list of stories, and the month counts also the `month` set on
    // each, so they come after the loop.
    const QJsonObject news{
        {"stories", stories},
        {"filter_option", content["filterOptions"]},
        {"filter_category", counted(objectsOf(content["categories"]), stories, "category")},
        {"filter_month", counted(months, stories, "month")},
    };
    return Reply::success({{"news", news}});
}

Reply grantCampaignAccess(const Call& /*call*/)
{
    return Reply::success({{"hasAccess", true}});
}

Reply listCampaigns(const Call& call)
{
    QJsonArray campaigns;
    for (const QJsonObject& campaign : objectsOf(call.programme.content.campaigns["campaigns"])) {
        const int first = campaign["firstDay"].toInt();
        const int last = campaign["lastDay"].toInt();
        // Both end days count as active: a campaign from -3 to 0 still runs today, while one from
        // 1 to 5 does not yet.
        campaigns.append(QJsonObject{
            {"id", campaign["id"]},
            {"name", campaign["name"]},
            {"image", campaign["image"]},
            {"date", QString(dateText(first, "d MMM") + " - " + dateText(last, "d MMM"))},
            {"active", first <= 0 && last >= 0},
        });
    }
    return Reply::success({{"campaigns", campaigns}});
}

// For requests whose content does not matter to the server: the call is ignored and always
// succeeds.
Reply acknowledge(const Call& /*call*/)
{
    return Reply::success();
}

} // namespace velmora::standin
