/*
 * Checks how replies become value objects: users, courses and messages through DataParser, game
 * dashboards through GameDataParser. The replies mix numbers and texts, and a field gets the type
 * it declares, so '17' becomes 17 and 4711 becomes "4711". The two parsers treat a missing list
 * differently: in DataParser's results it is empty, in GameDataParser's it is unset, which callers
 * can tell from an empty one.
 */
#include "parsers/DataParser.h"
#include "parsers/GameDataParser.h"
#include "support/Json.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(DataParser, ReadsEveryFieldOfTheUser)
{
    const UserVO user = DataParser::parseUser(jsonObject(R"({'response': {'user': {
        'id': '17', 'token': 't', 'firstname': 'Ann', 'lastname': 'Lee', 'email': 'a@b.c', 'staffID': 4711,
        'customTags': [{'Key': 'region', 'Value': 7}], 'brandID': [6, '2'], 'jobTitleID': 4, 'jobTitle': 'Seller',
        'enableNPS': 1, 'jobRoleID': 3, 'jobRole': 'Sales'}}})"));
    // The values go by position, so they follow the order in which UserVO declares its fields, not
    // that of the reply: the 4 of jobTitleID comes before the staff ID.
    EXPECT_EQ(user, (UserVO{17,
                            "t",
                            "Ann",
                            "Lee",
                            "a@b.c",
                            4,
                            "4711",
                            {{"region", "7"}},
                            {6, 2},
                            "Seller",
                            true,
                            3,
                            "Sales"}));
}

TEST(DataParser, ReadsTheCourseInOrder)
{
    const CourseVO course = DataParser::parseCourse(jsonObject(R"({'id': 8, 'modules': [
        {'id': 5, 'name': 'Range', 'status': 2, 'score': '1/1', 'resource': 'r', 'attempts': 9, 'img': 'm.jpg', 'questions': [
            {'id': 10, 'question': 'Q', 'answer1': 'a', 'answer2': 'b', 'answer3': 'c', 'answer4': 4, 'correctAnswer': 4, 'img': 1}]},
        {'id': 3, 'questions': null}]})"));
    EXPECT_EQ(course.id, 8);
    ASSERT_EQ(course.modules.size(), 2U);
    // The modules keep the order of the reply, 5 before 3, and aren't sorted by ID.
    EXPECT_THAT(course.modules[0],
                testing::FieldsAre(5, "Range", testing::SizeIs(1), 2, "1/1", "r", 9, "m.jpg"));
    EXPECT_EQ(course.modules[0].questions.at(0),
              (ModuleQuestionVO{.id = 10,
                                .question = "Q",
                                .answer = {"a", "b", "c", "4"},
                                .answerIsCorrect = {false, false, false, true},
                                .img = "1"}));
    // A module whose questions are null stays in the course with an empty list.
    EXPECT_THAT(course.modules[1].questions, IsEmpty());
}

TEST(DataParser, OnlyANumberFromOneToFourNamesTheCorrectAnswer)
{
    // Stricter than the ID fields: the text '1' isn't converted, and 1.5 isn't cut to 1. The
    // question itself is still kept, with none of its answers marked.
    for (const QByteArray other : {"'1'", "0", "5", "1.5", "true", "null"}) {
        const CourseVO course = DataParser::parseCourse(
            jsonObject("{'modules': [{'questions': [{'correctAnswer': " + other + "}]}]}"));
        EXPECT_THAT(course.modules.at(0).questions.at(0).answerIsCorrect, testing::Each(false))
            << other.data();
    }
}

TEST(DataParser, ReadsAlertsAndTakesMissingListsAsEmpty)
{
    EXPECT_THAT(DataParser::parseMessages(
                    jsonObject("{'messages': [{'id': 2, 'subject': 's', 'content': 'c', 'date': 'd'}]}")),
                ElementsAre(testing::FieldsAre(2, "s", "c", "d")));
    EXPECT_THAT(DataParser::parseMessages(jsonObject("{'messages': null}")), IsEmpty());
    EXPECT_THAT(DataParser::parseCourse({}).modules, IsEmpty());
    EXPECT_THAT(DataParser::parseUser({}).brandID, IsEmpty());
}

TEST(GameDataParser, ReadsTheDrivingDashboard)
{
    const GameDataLaneSwitchVO data = GameDataParser::parseGameDataLaneSwitch(jsonObject(R"({'response': {
        'prize': 'Hat', 'time': 90, 'pointsForWin': '1000', 'continues': 3,
        'hubCreditsRemaining': 1, 'hubCreditsEarned': 6, 'hubCreditsUsed': 5,
        'questions': [['q', 'a', 'b', 'c', 'extra'], ['q', 1, 'b']],
        'statements': [{'date': 'd', 'gameDetails': 'g', 'score': 12, 'gameID': 34, 'prize': 'p', 'info': 'i', 'prizes': []}],
        'creditStatement': [{'source': 's', 'creditID': 1234567, 'expirationDate': 'e', 'score': 1}]}})"));
    EXPECT_EQ(data.prizeDescription, "Hat");
    EXPECT_THAT((std::array{data.time, data.pointsForWin, data.continues}), ElementsAre(90, 1000, 3));
    EXPECT_THAT((std::array{data.hubCreditsRemaining, data.hubCreditsEarned, data.hubCreditsUsed}),
                ElementsAre(1, 6, 5));
    // A row has four texts: the fifth, 'extra', is dropped, and a row of three is filled up with a
    // null text.
    EXPECT_THAT(data.questions.value(),
                ElementsAre(ElementsAre("q", "a", "b", "c"), ElementsAre("q", "1", "b", QString())));
    // The reply gives this statement an empty prize list, yet the field stays unset; the slot
    // machine's statements in the next test do read theirs.
    EXPECT_THAT(data.statements.value(),
                ElementsAre(testing::FieldsAre("d", "g", "12", "34", "p", "i", testing::IsFalse())));
    // The long ID must come out digit by digit, not in an exponent form such as 1.23457e+06.
    EXPECT_THAT(data.creditStatement.value(), ElementsAre(testing::FieldsAre("s", "1234567", "e")));
}

TEST(GameDataParser, TellsAnAbsentListFromAnEmptyOne)
{
    const auto data = GameDataParser::parseGameDataSlotMachineCreditStatement(jsonObject(R"({'response': {
        'creditsRemaining': 1, 'creditsEarned': 2, 'creditsUsed': 3, 'creditStatement': null,
        'statements': [{'prizes': [{'description': 'Mug', 'highlight': true}]}, {'prizes': []}, {}]}})"));
    EXPECT_THAT((std::array{data.creditsRemaining, data.creditsEarned, data.creditsUsed}),
                ElementsAre(1, 2, 3));
    // Null and missing both leave a list unset, while [] sets it to an empty one.
    EXPECT_FALSE(data.creditStatement);
    EXPECT_THAT(data.statements->at(0).prizes.value(), ElementsAre(testing::FieldsAre("Mug", true)));
    EXPECT_THAT(data.statements->at(1).prizes.value(), IsEmpty());
    EXPECT_FALSE(data.statements->at(2).prizes);
    // Even a reply without 'response' gives a result, with its list unset.
    EXPECT_FALSE(GameDataParser::parseGameDataSlotMachineSpin({}).spins);
}

} // namespace
} // namespace velmora
