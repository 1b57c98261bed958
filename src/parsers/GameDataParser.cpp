/*
 * Turns the replies of the two games' services into records. Each public method steps into
 * `response`, converts the plain members there and hands each array to `toOptionalList` with a
 * local function for one element. Lists therefore have three outcomes: none if the member is
 * missing or no array, empty for an empty array, and otherwise one record per element. Statements
 * share `parseStatement`, and a wrapper for each game adds the prize in that game's form.
 */
#include "parsers/GameDataParser.h"

#include "parsers/JsonValues.h"

namespace velmora {

using namespace json;

namespace {

// A question is an array, not an object, so its texts are told apart by position alone and their
// order must match the fields of `RescueQuestion`. An array of two texts fills the first two
// fields and leaves the others null.
RescueQuestion parseQuestion(const QJsonValue& entry)
{
    return {toText(entry[0]), toText(entry[1]), toText(entry[2]), toText(entry[3])};
}

PrizeVO parsePrize(const QJsonValue& entry)
{
    return {.description = toText(entry["description"]), .highlight = toFlag(entry["highlight"])};
}

StatementVO parseStatement(const QJsonValue& entry)
{
    return {
        .date = toText(entry["date"]),
        .gameDetails = toText(entry["gameDetails"]),
        .score = toText(entry["score"]),
        .gameID = toText(entry["gameID"]),
        .info = toText(entry["info"]),
    };
}

// Here the prize is a single text; `prizes` stays at its default.
StatementVO parseLaneSwitchStatement(const QJsonValue& entry)
{
    StatementVO statement = parseStatement(entry);
    statement.prize = toText(entry["prize"]);
    return statement;
}

// Here the prizes are a list of records, and `prize` stays at its default.
StatementVO parseSlotMachineStatement(const QJsonValue& entry)
{
    StatementVO statement = parseStatement(entry);
    statement.prizes = toOptionalList(entry["prizes"], parsePrize);
    return statement;
}

CreditVO parseCredit(const QJsonValue& entry)
{
    return {
        .source = toText(entry["source"]),
        .creditID = toText(entry["creditID"]),
        .expirationDate = toText(entry["expirationDate"]),
    };
}

SpinVO parseSpin(const QJsonValue& entry)
{
    return {.prize = toWholeNumber(entry["prize"]), .description = toText(entry["description"])};
}

} // namespace

GameDataLaneSwitchVO GameDataParser::parseGameDataLaneSwitch(const QJsonObject& reply)
{
    // If `response` is missing, this is undefined and so is every lookup in it: texts become null,
    // numbers 0 and lists none.
    const QJsonValue response = reply["response"];
    return {
        .prizeDescription = toText(response["prize"]),
        .time = toWholeNumber(response["time"]),
        .pointsForWin = toWholeNumber(response["pointsForWin"]),
        .continues = toWholeNumber(response["continues"]),
        .questions = toOptionalList(response["questions"], parseQuestion),
        .hubCreditsTitle = toText(response["hubCreditsTitle"]),
        .hubCreditsRemaining = toWholeNumber(response["hubCreditsRemaining"]),
        .hubCreditsEarned = toWholeNumber(response["hubCreditsEarned"]),
        .hubCreditsUsed = toWholeNumber(response["hubCreditsUsed"]),
        .tacticalCreditsTitle = toText(response["tacticalCreditsTitle"]),
        .tacticalCreditsEarned = toWholeNumber(response["tacticalCreditsEarned"]),
        .tacticalCreditsUsed = toWholeNumber(response["tacticalCreditsUsed"]),
        .tacticalCreditsRemaining = toWholeNumber(response["tacticalCreditsRemaining"]),
        .statementTitle = toText(response["statementTitle"]),
        .statements = toOptionalList(response["statements"], parseLaneSwitchStatement),
        .creditStatement = toOptionalList(response["creditStatement"], parseCredit),
    };
}

GameDataSlotMachineCreditStatementVO
GameDataParser::parseGameDataSlotMachineCreditStatement(const QJsonObject& reply)
{
    // The two lists differ in kind: `statements` holds games with their prizes, `creditStatement`
    // holds credits with their source and expiry.
    const QJsonValue response = reply["response"];
    return {
        .creditsRemaining = toWholeNumber(response["creditsRemaining"]),
        .creditsEarned = toWholeNumber(response["creditsEarned"]),
        .creditsUsed = toWholeNumber(response["creditsUsed"]),
        .statements = toOptionalList(response["statements"], parseSlotMachineStatement),
        .creditStatement = toOptionalList(response["creditStatement"], parseCredit),
    };
}

GameDataSlotMachineSpinVO GameDataParser::parseGameDataSlotMachineSpin(const QJsonObject& reply)
{
    // A missing `response` or `spins` gives none, while `"spins": []` gives an empty list, so a
    // caller can tell the two apart.
    return {.spins = toOptionalList(reply["response"]["spins"], parseSpin)};
}

} // namespace velmora
