/*
 * Turns the stored quiz answers into one request as soon as the screen is built. Success clears
 * the stored result and shows the server's message, whose button leads on; `afterFailure` leads
 * home instead and leaves the stored result alone.
 */
#include "screens/learning/ModuleSubmit.h"

#include "constants/Copy.h"
#include "parsers/JsonValues.h"
#include "services/ApiService.h"

#include <QJsonDocument>

namespace velmora {

namespace {

// Gives compact JSON with one object per question, in the order of `records`, such as
// [{"answeredCorrectly":true,"answeredLabel":"Yes","answeredOption":1,"id":7}]. No records give
// [].
QString answersText(const std::vector<ModuleQuestionVO>& records)
{
    QJsonArray entries;
    for (const ModuleQuestionVO& record : records) {
        entries.append(QJsonObject{{"id", record.id},
                                   {"answeredCorrectly", record.userAnsweredCorrectly},
                                   {"answeredOption", record.userAnsweredID},
                                   {"answeredLabel", record.userAnsweredLabel}});
    }
    return QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact));
}

void submitLearningModuleResult(ApiService& service, const UserVO& user, const AppController& app)
{
    const std::vector<ModuleQuestionVO>& records = app.getUserModuleQuestionAnswers();
    // The flag itself serves as the predicate, so the score rests on what was stored with each
    // answer; nothing is marked again here.
    const auto numCorrect = std::ranges::count_if(records, &ModuleQuestionVO::userAnsweredCorrectly);
    service.submitLearningModuleResult(user.token, user.id, app.getSelectedBrandID(),
                                       app.getCurrentModuleID(), int(numCorrect), int(records.size()),
                                       answersText(records));
}

} // namespace

ModuleSubmit::ModuleSubmit()
    : BaseScreen("modulesubmitscreen_logout")
{}

void ModuleSubmit::build()
{
    request<ApiService>([](ApiService& service) { submitLearningModuleResult(service, user(), app()); },
                        [this](const ApiEvent& outcome) { submitted(outcome); });
}

void ModuleSubmit::afterFailure()
{
    raise("modulesubmitscreen_home");
}

void ModuleSubmit::submitted(const ApiEvent& outcome)
{
    // Cleared before the dialog opens, so the result is already gone when the user confirms.
    app().saveCurrentModuleResult(std::nullopt);
    alert().singleOption(Copy::ANSWER_SUBMITTED, json::toText(outcome.response().value("msg")), Copy::OK,
                         raising("modulesubmitscreen_complete"));
}

} // namespace velmora
