/*
 * Walks through a shuffled list of indices, so the questions themselves stay in place, and mixes
 * the answers of each question as it is dealt.
 */
#include "screens/game/utility/QuestionDeck.h"

#include "screens/game/utility/Chance.h"

#include <numeric>

namespace velmora {

QuestionDeck::QuestionDeck(std::vector<RescueQuestion> questions)
    : m_questions(std::move(questions))
    , m_questionOrder(m_questions.size())
{
    std::iota(m_questionOrder.begin(), m_questionOrder.end(), 0);
}

void QuestionDeck::shuffle(Random& random)
{
    shuffleVector(random, m_questionOrder);
}

QuestionDeck::Question QuestionDeck::next(Random& random)
{
    // With an empty deck `at()` throws here, before the remainder below would divide by zero.
    const auto& [text, correct, firstWrong, secondWrong] =
        m_questions.at(m_questionOrder.at(m_currentQuestionIndex));
    m_currentQuestionIndex = (m_currentQuestionIndex + 1) % m_questions.size();

    // The middle place comes up half of the time, each outer one a quarter.
    const int place = getRandInt(random, 0, ANSWERS - 1);
    std::array answers{correct, firstWrong, secondWrong};
    // Moves the correct answer from the front to `place`, with the wrong ones closing up: for 2,
    // {correct, first, second} becomes {first, second, correct}.
    std::rotate(answers.begin(), answers.begin() + 1, answers.begin() + place + 1);
    return {text, answers, place};
}

} // namespace velmora
