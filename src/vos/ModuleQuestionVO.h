#pragma once

#include <QString>

#include <array>

namespace velmora {

/// A quiz question with its four answers and, once the quiz has filled them in, the user's choice.
struct ModuleQuestionVO {
    static constexpr int ANSWER_COUNT = 4;

    int id = 0;
    QString question;
    std::array<QString, ANSWER_COUNT> answer;
    std::array<bool, ANSWER_COUNT> answerIsCorrect{};
    bool answered = false;
    bool userAnsweredCorrectly = false;
    int userAnsweredID = 0;
    QString userAnsweredLabel;
    QString img; ///< A file in `Config::LEARN_QUESTION_IMAGES`.

    bool operator==(const ModuleQuestionVO&) const = default;
};

} // namespace velmora
