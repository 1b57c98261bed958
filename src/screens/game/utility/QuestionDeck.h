#pragma once

#include "vos/GameDataLaneSwitchVO.h"

namespace velmora {

class Random;

/// Deals the rescue questions of one game: each once, then again in the same order.
class QuestionDeck
{
public:
    static constexpr int ANSWERS = 3;

    struct Question {
        QString text;
        std::array<QString, ANSWERS> answers;
        int correctAnswer = 0;
    };

    explicit QuestionDeck(std::vector<RescueQuestion> questions);

    [[nodiscard]] bool isEmpty() const { return m_questions.empty(); }

    void shuffle(Random& random);

    /// The correct answer's place is drawn anew each time. The deck must not be empty.
    [[nodiscard]] Question next(Random& random);

private:
    std::vector<RescueQuestion> m_questions;
    std::vector<int> m_questionOrder;
    std::size_t m_currentQuestionIndex = 0;
};

} // namespace velmora
