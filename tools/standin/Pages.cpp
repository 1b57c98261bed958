/*
 * Serves HTML pages by looking up the sub-path in a fixed table, checking the request against that
 * row and filling a shared template. The checks run in order: page, query names, key, sign-in,
 * then the story or campaign, with status 404, 400, 403, 401 and 404. Placeholders take their
 * values from the subject's JSON members and from the signed-in reader, whose values win.
 */
#include "standin/Pages.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace velmora::standin {

namespace {

struct Page {
    QString link;  ///< The link's member in the configuration, and the last part of its address.
    QString text;  ///< The file under demo/pages/.
    QString key;   ///< The configuration member that holds its API key, if it needs one.
    QString query; ///< The query's members, in order.
};

/// The texts, in HTML, that take the place of a page's {{fields}}.
using Fields = QHash<QString, QString>;

std::vector<Page> makePages()
{
    // Pages differ in the spelling of userid and userId, and the query check is case-sensitive, so
    // a row must hold the exact form that its link sends.
    const QString open = "token userid brandid";
    const QString keyed = "key token userid brandid";
    // clang-format off
    std::vector<Page> pages{
        {"perform_link",              "perform",          "performAPIKey",      "key token userId brandId"},
        {"perform_claimsale_link",    "claim-sale",       "rewardAPIKey",       keyed},
        {"perform_claim_link",        "claims",           "statementAPIKey",    keyed},
        {"nps_interviewcredits_link", "nps-interviews",   "npsAPIKey",          "key token userId brandId"},
        {"nps_howitworks_link",       "nps-how-it-works", "",                   open},
        {"nps_tc_link",               "nps-terms",        "",                   open},
        {"reward_link",               "rewards",          "rewardAPIKey",       keyed},
        {"orderhistory_link",         "orders",           "orderHistoryAPIKey", keyed},
        {"statement_link",            "statement",        "statementAPIKey",    "key token userid"},
        {"privacy_link",              "privacy",          "",                   open},
        {"faq_link",                  "faq",              "",                   open},
        {"tc_link",                   "terms",            "",                   open},
        {"engage_link",               "article",          "engageAPIKey",       "key token userId jobRoleId brandId newsId"},
        {"campaign_link",             "campaign",         "campaignAPIKey",     "key token userId brandId campaignCentreId"},
    };
    // clang-format on
    for (const QString role : {"SalesExecutive", "SalesManagersAndAbove"}) {
        // Two roles with five sections add ten links, but the roles share their texts: the "learn"
        // links of both show how-learn.
        for (const QString section : {"perform", "learn", "play", "engage", "campaign"}) {
            pages.push_back({"howItWorks-" + role + '-' + section, "how-" + section, "", open});
        }
    }
    return pages;
}

QString readText(const DemoContent& content, const QString& name)
{
    // A text that `file` does not yield becomes an empty string, so the rest of the page still
    // renders.
    return QString::fromUtf8(content.file("demo/pages", name + ".html").value_or(QByteArray()));
}

/// Replaces each {{field}}, and each {{day:N}} with the date N days from today.
QString fillIn(const QString& text, const Fields& fields)
{
    // The first group is set for a day placeholder alone. The name may hold hyphens, so {{day:-3}}
    // gives an offset of -3.
    const QRegularExpression placeholder(R"(\{\{(day:)?([-\w]+)\}\})");
    QString filled;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        const QString name = match.captured(2);
        // Copying forward from the unchanged input means that a value which itself holds {{...}}
        // is not expanded again.
        filled += text.mid(done, match.capturedStart() - done);
        // A field without a value keeps its placeholder as written, so the gap shows on the page.
        filled += match.hasCaptured(1) ? dateText(name.toInt(), "d MMM yyyy")
                                       : fields.value(name, match.captured());
        done = match.capturedEnd();
    }
    return filled + text.mid(done);
}

Reply render(const DemoContent& content, const QString& text, const Fields& fields, int status = 200)
{
    // The content goes into the template before the filling, so one pass replaces the placeholders
    // of both.
    const QString page = readText(content, "template").replace("{{content}}", readText(content, text));
    return Reply::html(fillIn(page, fields), status);
}

/// The fields of the story or campaign that the query names; none when there is no such thing.
std::optional<Fields> subjectFields(const DemoContent& content, const Request& request)
{
    // This starts as an empty object rather than nullopt, so that a page without a subject passes
    // the test below and still gets its fields.
    std::optional<QJsonObject> subject = QJsonObject();
    if (request.queryNames().contains("newsId")) {
        subject = findById(content.news["stories"], request.queryValue("newsId").toInt());
    } else if (request.queryNames().contains("campaignCentreId")) {
        subject = findById(content.campaigns["campaigns"], request.queryValue("campaignCentreId").toInt());
    }
    if (!subject) {
        return std::nullopt;
    }
    Fields fields;
    for (const QString& name : subject->keys()) {
        fields.insert(name, subject->value(name).toVariant().toString());
    }
    // The sign is turned because dateText counts forwards: a daysAgo of 3 asks for day -3. A
    // missing member counts as 0. These two inserts follow the loop, so they replace subject
    // members of the same name.
    fields.insert("date", dateText(-subject->value("daysAgo").toInt(), "d MMMM yyyy"));
    fields.insert("lastDate", dateText(subject->value("lastDay").toInt(), "d MMMM"));
    return fields;
}

Fields readerFields(const Participant& reader)
{
    return {
        {"firstName", reader.account.firstName},
        {"retailer", reader.account.retailer},
        {"jobRole", reader.account.jobRole},
        {"slotMachineCredits", QString::number(reader.slotMachine.creditsRemaining())},
    };
}

} // namespace

Reply servePage(const Call& call)
{
    static const std::vector<Page> pages = makePages();
    const Request& request = call.request;
    const auto page = std::ranges::find(pages, call.subPath, &Page::link);
    if (page == pages.end()) {
        return Reply::refusal(404, "No such page");
    }
    // The whole list is compared, so a missing, extra, repeated or reordered name is refused.
    if (request.queryNames().join(' ') != page->query) {
        return Reply::refusal(400, "The query must hold, in order: " + page->query);
    }
    // The expected key is built from the member's name, so the key for statementAPIKey does not
    // open a page that wants rewardAPIKey.
    if (!page->key.isEmpty() && request.queryValue("key") != "demo-key-" + page->key) {
        return Reply::refusal(403, "The key is not " + page->key);
    }

    const DemoContent& content = call.programme.content;
    // The row's own spelling picks the name to read, and the query check above has shown that it
    // is present. A value that is not a number reads as 0.
    const int userId = request.queryValue(page->query.contains("userId") ? "userId" : "userid").toInt();
    const Participant* reader = call.programme.findByToken(userId, request.queryValue("token"));
    if (reader == nullptr) {
        return render(content, "signed-out", {}, 401);
    }
    auto fields = subjectFields(content, request);
    if (!fields) {
        return render(content, "not-found", {}, 404);
    }
    // Inserting a whole hash overwrites equal names, so a subject member called firstName cannot
    // hide the reader's.
    fields->insert(readerFields(*reader));
    return render(content, page->text, *fields);
}

} // namespace velmora::standin
