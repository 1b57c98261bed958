/*
 * Checks the order in which a deck deals its questions and where it puts the right answer, with
 * scripted draws in place of chance.
 */
#include "screens/game/utility/QuestionDeck.h"

#include "support/fakes/ScriptedRandom.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(QuestionDeck, AsksEachQuestionOnceAndThenAgainInTheSameOrder)
{
    QuestionDeck deck({{"A"}, {"B"}, {"C"}});
    ScriptedRandom random;
    random.draws = {0.0, 0.99, 0.5};
    deck.shuffle(random);
    EXPECT_TRUE(random.draws.empty());

    QString asked;
    // Seven questions from a deck of three go round twice and start again: CBA, CBA, C.
    for (int rescue = 0; rescue < 7; ++rescue)
        asked += deck.next(random).text;
    EXPECT_EQ(asked, "CBACBAC");
}

TEST(QuestionDeck, TheMiddleTileGetsHalfOfTheDrawsAndTheWrongAnswersKeepTheirOrder)
{
    const struct {
        double draw;
        // A draw below 0.25 gives tile 0, one from 0.75 gives tile 2, and those between give tile
        // 1.
        QString answers;
    } cases[] = {{0, "+12"}, {0.2499, "+12"}, {0.25, "1+2"}, {0.7499, "1+2"}, {0.75, "12+"}, {0.9999, "12+"}};

    QuestionDeck deck({RescueQuestion{"Q", "+", "1", "2"}});
    ScriptedRandom random;
    for (const auto& [draw, answers] : cases) {
        random.draws = {draw};
        const QuestionDeck::Question question = deck.next(random);
        EXPECT_EQ(question.answers[0] + question.answers[1] + question.answers[2], answers) << draw;
        EXPECT_EQ(question.correctAnswer, answers.indexOf('+')) << draw;
    }
}

} // namespace
} // namespace velmora
