#pragma once

#include "screens/BaseScreen.h"

namespace velmora {

class ModuleQuestion;
class ProceedButton;

/// The quiz of the chosen module, one question at a time. It sends and stores nothing: it hands the answers
/// over to `ModuleSubmit`, and loses them if it is left early.
class Module : public BaseScreen
{
private:
    void build() override;
    void continueInit(const ModuleVO& module);

    /// Gives the area in which a panel is neither under the strip nor under the proceed button.
    [[nodiscard]] QRect buildUI(const QString& moduleName);
    void buildQuestions(const QRect& room);

    void showNextQuestion();
    void completedAnimateOn();
    void optionSelected();
    void answerConfirmed();
    void storeAnswer();
    void submitAnswers();
    void backMenuBtnTriggered();

    [[nodiscard]] int nextQuestion() const { return m_currentQuestion + 1; }
    [[nodiscard]] bool hasNextQuestion() const { return nextQuestion() < std::ssize(m_moduleQuestions); }

    std::vector<ModuleQuestionVO> m_moduleQuestions;
    std::vector<ModuleQuestion*> m_panels;
    /// The panel on screen; -1 until the first has arrived.
    int m_currentQuestion = -1;
    ProceedButton* m_proceedBtn = nullptr;
};

} // namespace velmora
