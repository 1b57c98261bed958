/*
 * Answers the course request from the caller's own module list and marks submitted quizzes against
 * it. Marking checks the answers against the counts sent beside them, then finds the module, and
 * only then changes its attempts, score and status, so a rejected submission leaves no trace. Both
 * handlers rely on `call.caller` being set before they run.
 */
#include "standin/LearningService.h"

#include "standin/BodyShape.h"

#include <QJsonDocument>

#include <algorithm>

namespace velmora::standin {

namespace {

constexpr int tryAgain = 1;
constexpr int completed = 2;

/// The answers travel as a JSON text inside the body, and must agree with the body's two counts.
std::optional<QString> findAnswersMismatch(const QJsonObject& body)
{
    using enum BodyMember::Type;
    const BodyShape shape{{"id", Integer},
                          {"answeredCorrectly", Flag},
                          {"answeredOption", Integer},
                          {"answeredLabel", TextOrNull}};

    // Text that does not parse gives an empty array, which the test below refuses even when
    // numQuestions is 0.
    const QJsonArray answers = QJsonDocument::fromJson(body["answers"].toString().toUtf8()).array();
    int correct = 0;
    for (const QJsonValue answer : answers) {
        if (const auto mismatch = findMismatch(answer, shape)) {
            return *mismatch + " of an answer";
        }
        correct += answer["answeredCorrectly"].toBool() ? 1 : 0;
    }
    if (answers.isEmpty() || answers.size() != body["numQuestions"].toInt()
        || correct != body["numCorrect"].toInt()) {
        return "The answers do not agree with numQuestions and numCorrect";
    }
    return std::nullopt;
}

} // namespace

Reply describeCourse(const Call& call)
{
    QJsonArray modules;
    std::ranges::copy(call.caller->modules, std::back_inserter(modules));
    return Reply::success({{"id", call.body["courseID"]}, {"modules", modules}});
}

Reply markModule(const Call& call)
{
    if (const auto mismatch = findAnswersMismatch(call.body)) {
        return Reply::refusal(400, *mismatch);
    }
    QList<QJsonObject>& modules = call.caller->modules;
    const auto taken = std::ranges::find_if(
        modules, [&](const QJsonObject& each) { return each["id"] == call.body["moduleID"]; });
    if (taken == modules.end()) {
        return Reply::failure("This module is not part of your course");
    }
    const QJsonObject& course = call.programme.content.course;
    // A completed module is not marked again: its score and attempts stay as they are, and no
    // second credit is earned.
    if (taken->value("status") == completed) {
        return Reply::success({{"msg", course["alreadyCompletedMessage"]}});
    }

    const int correct = call.body["numCorrect"].toInt();
    const int asked = call.body["numQuestions"].toInt();
    // Multiplying both sides avoids a rounded division. With a passPercent of 80, 4 of 5 gives 400
    // >= 400 and passes, while 3 of 5 gives 300 and does not.
    const bool passed = correct * 100 >= asked * course["passPercent"].toInt();
    taken->insert("attempts", taken->value("attempts").toInt() + 1);
    taken->insert("score", QString("%1/%2").arg(correct).arg(asked));
    taken->insert("status", passed ? completed : tryAgain);
    if (passed) {
        call.caller->laneSwitch.earnCredit("Learning module");
    }
    const QString message = course[passed ? "passMessage" : "failMessage"].toString();
    return Reply::success({{"msg", message.arg(correct).arg(asked)}});
}

} // namespace velmora::standin
