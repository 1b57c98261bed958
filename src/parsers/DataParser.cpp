/*
 * Turns replies of the web service into user, course and message records. The public methods look
 * members up by name and pass each through a conversion of `JsonValues.h`, handing arrays to
 * `toList` with a local function that converts one element. Nothing here reports an error: a
 * missing or mistyped member ends as the conversion's fallback, so a caller that needs a member
 * must check the field itself.
 */
#include "parsers/DataParser.h"

#include "parsers/JsonValues.h"

namespace velmora {

using namespace json;

namespace {

CustomTag parseTag(const QJsonValue& tag)
{
    return {.key = toText(tag["Key"]), .value = toText(tag["Value"])};
}

ModuleQuestionVO parseQuestion(const QJsonValue& entry)
{
    ModuleQuestionVO question{
        .id = toWholeNumber(entry["id"]),
        .question = toText(entry["question"]),
        .img = toText(entry["img"]),
    };
    // The reply counts answers from 1 and the arrays from 0: `answer1` goes to index 0, and a
    // `correctAnswer` of 2 marks index 1 alone. A missing `correctAnswer` reads as 0, which
    // matches no answer.
    for (int i = 0; i < ModuleQuestionVO::ANSWER_COUNT; ++i) {
        question.answer[i] = toText(entry["answer" + QString::number(i + 1)]);
        // Only a number names the correct answer; the text "1" does not.
        question.answerIsCorrect[i] = entry["correctAnswer"].toDouble() == i + 1;
    }
    return question;
}

ModuleVO parseModule(const QJsonValue& entry)
{
    return {
        .id = toWholeNumber(entry["id"]),
        .name = toText(entry["name"]),
        .questions = toList(entry["questions"], parseQuestion),
        .status = toWholeNumber(entry["status"]),
        .score = toText(entry["score"]),
        .resource = toText(entry["resource"]),
        .attempts = toWholeNumber(entry["attempts"]),
        .img = toText(entry["img"]),
    };
}

MessageVO parseMessage(const QJsonValue& entry)
{
    return {
        .id = toWholeNumber(entry["id"]),
        .subject = toText(entry["subject"]),
        .content = toText(entry["content"]),
        .date = toText(entry["date"]),
    };
}

} // namespace

UserVO DataParser::parseUser(const QJsonObject& reply)
{
    // Looking up a member of a missing value gives an undefined value again, so a reply without
    // `response` or `user` still gives a record, with its fields unset.
    const QJsonValue user = reply["response"]["user"];
    // List elements are converted, not filtered: an element of `brandID` that holds no number
    // becomes 0 and keeps its place.
    return {
        .id = toWholeNumber(user["id"]),
        .token = toText(user["token"]),
        .firstname = toText(user["firstname"]),
        .lastname = toText(user["lastname"]),
        .email = toText(user["email"]),
        .jobTitleID = toWholeNumber(user["jobTitleID"]),
        .staffID = toText(user["staffID"]),
        .customTags = toList(user["customTags"], parseTag),
        .brandID = toList(user["brandID"], toWholeNumber),
        .jobTitle = toText(user["jobTitle"]),
        .enableNPS = toFlag(user["enableNPS"]),
        .jobRoleID = toWholeNumber(user["jobRoleID"]),
        .jobRole = toText(user["jobRole"]),
    };
}

CourseVO DataParser::parseCourse(const QJsonObject& response)
{
    return {.id = toWholeNumber(response["id"]), .modules = toList(response["modules"], parseModule)};
}

std::vector<MessageVO> DataParser::parseMessages(const QJsonObject& response)
{
    return toList(response["messages"], parseMessage);
}

} // namespace velmora
