#pragma once

#include "platform/display/DisplayObject.h"
#include "vos/ModuleQuestionVO.h"

namespace velmora {

class ModuleQuestionButton;

/// The panel of one quiz question: its picture, its text, and four answers of which the user chooses one.
class ModuleQuestion : public DisplayObject
{
public:
    struct Choice {
        int selectedAnswerID = 0;
        QString selectedAnswerLabel;
        bool selectedAnswerIsCorrect = false;
    };

    /// Everything but the white base stays within `room`. `number` counts from 1, and `chosen` runs on
    /// every tap on an answer.
    ModuleQuestion(QSize room, int number, int count, ModuleQuestionVO record, Callback chosen);

    [[nodiscard]] const Choice& getSelectedQuestion() const { return m_choice; }

private:
    void questionSelected(int index);

    ModuleQuestionVO m_record;
    Callback m_chosen;
    std::array<ModuleQuestionButton*, ModuleQuestionVO::ANSWER_COUNT> m_tiles{};
    Choice m_choice;
};

} // namespace velmora
