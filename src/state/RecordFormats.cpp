/*
 * Turns records into JSON objects and back. For each record type one `fields` overload hands every
 * stored name and its member to a callback. `encode` passes a callback that writes, `decode` one
 * that reads, and both recurse through lists and nested records. The names are thus the storage
 * format: changing one makes values already on a device unreadable.
 */
#include "state/RecordFormats.h"

#include <QJsonArray>

namespace velmora {

namespace {

// Each `fields` names the stored fields of one record, for writing and reading alike.

void fields(CustomTag& tag, auto field)
{
    field("Key", tag.key);
    field("Value", tag.value);
}

// The token is not listed, which is what keeps it out of the stored record.
void fields(StoredUser& user, auto field)
{
    field("id", user.id);
    field("firstname", user.firstname);
    field("lastname", user.lastname);
    field("email", user.email);
    field("jobTitleID", user.jobTitleID);
    field("staffID", user.staffID);
    field("customTags", user.customTags);
    field("brandID", user.brandID);
    field("jobTitle", user.jobTitle);
    field("enableNPS", user.enableNPS);
    field("jobRoleID", user.jobRoleID);
    field("jobRole", user.jobRole);
    for (const ViewedID& viewed : VIEWED_IDS)
        field(viewed.name, user.*viewed.member);
    field("signedOut", user.signedOut);
}

void fields(ModuleQuestionVO& question, auto field)
{
    field("id", question.id);
    field("question", question.question);
    // Stored names count from 1, the arrays from 0: `answer[0]` is kept as "answer1",
    // `answerIsCorrect[0]` as "answer1IsCorrect".
    for (int i = 0; i < ModuleQuestionVO::ANSWER_COUNT; ++i) {
        field(QString("answer%1").arg(i + 1), question.answer[i]);
        field(QString("answer%1IsCorrect").arg(i + 1), question.answerIsCorrect[i]);
    }
    field("answered", question.answered);
    field("userAnsweredCorrectly", question.userAnsweredCorrectly);
    field("userAnsweredID", question.userAnsweredID);
    field("userAnsweredLabel", question.userAnsweredLabel);
    field("img", question.img);
}

void fields(ModuleResultVO& result, auto field)
{
    field("courseID", result.courseID);
    field("moduleID", result.moduleID);
    field("questions", result.questions);
}

void fields(MessageReadVO& messages, auto field)
{
    field("readMessageID", messages.readMessageID);
}

void fields(GameResultVO& result, auto field)
{
    field("gamePlayID", result.gamePlayID);
    field("win", result.win);
    field("score", result.score);
    field("time", result.time);
    field("brandID", result.brandID);
}

void fields(GameResultLaneSwitchVO& result, auto field)
{
    // The cast picks the overload for the base. Without it this function would call itself without
    // end.
    fields(static_cast<GameResultVO&>(result), field);
    field("creditType", result.creditType);
}

// Only `std::vector` counts as a list. Any other container would be taken for a record and need a
// `fields` overload.
template <typename T>
constexpr bool IS_LIST = false;
template <typename Element>
constexpr bool IS_LIST<std::vector<Element>> = true;

template <typename T>
QJsonValue encode(T& value)
{
    if constexpr (std::is_same_v<T, QString>) {
        // A null string becomes JSON null and an empty one stays "", so that reading gives back
        // the same distinction.
        return value.isNull() ? QJsonValue() : QJsonValue(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (IS_LIST<T>) {
        QJsonArray array;
        for (auto& element : value)
            array.append(encode(element));
        return array;
    } else {
        QJsonObject object;
        fields(value, [&](const QString& name, auto& field) { object.insert(name, encode(field)); });
        return object;
    }
}

// A missing or mistyped value does not fail. It yields a null string, false, 0 or no elements, and
// overwrites the default that the member had. A record that lacks a field therefore still loads.
template <typename T>
void decode(const QJsonValue& stored, T& value)
{
    if constexpr (std::is_same_v<T, QString>) {
        value = stored.toString();
    } else if constexpr (std::is_same_v<T, bool>) {
        value = stored.toBool();
    } else if constexpr (std::is_same_v<T, int>) {
        // Zero also for a number that is not whole, such as 2.5.
        value = stored.toInt();
    } else if constexpr (IS_LIST<T>) {
        // Elements are appended, so the list must start empty, as it does in the new record that
        // `fromStored` makes.
        for (const QJsonValue element : stored.toArray())
            decode(element, value.emplace_back());
    } else {
        fields(value, [&](const QString& name, auto& field) { decode(stored[name], field); });
    }
}

} // namespace

template <typename Record>
QJsonObject toStored(const Record& record)
{
    // `fields` takes its record by non-const reference, to serve reading too, so writing works on
    // a copy.
    Record copy = record;
    return encode(copy).toObject();
}

template <typename Record>
Record fromStored(const QJsonObject& stored)
{
    Record record;
    decode(stored, record);
    // Earlier versions kept the token in the record.
    if constexpr (std::is_same_v<Record, StoredUser>)
        decode(stored["token"], record.token);
    return record;
}

// The header only declares the templates, so each record type needs its line here and below. A new
// type without them compiles where it is used but does not link.
template QJsonObject toStored(const StoredUser&);
template QJsonObject toStored(const ModuleResultVO&);
template QJsonObject toStored(const MessageReadVO&);
template QJsonObject toStored(const GameResultLaneSwitchVO&);
template QJsonObject toStored(const GameResultSlotMachineVO&);

template StoredUser fromStored(const QJsonObject&);
template ModuleResultVO fromStored(const QJsonObject&);
template MessageReadVO fromStored(const QJsonObject&);
template GameResultLaneSwitchVO fromStored(const QJsonObject&);
template GameResultSlotMachineVO fromStored(const QJsonObject&);

} // namespace velmora
