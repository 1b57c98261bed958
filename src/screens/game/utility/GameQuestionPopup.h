#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/text/TextFormat.h"
#include "screens/game/utility/QuestionDeck.h"

namespace velmora {

class AnswerTile;
class QuizCountdown;
class SlidingPart;
class TextField;
class VerdictMark;

/// The rescue quiz: a question with three answers against a countdown, laid over a game at the stage's
/// origin. Each opening ends in exactly one of the three callbacks. While closed it lets touches through.
class GameQuestionPopup : public DisplayObject
{
public:
    struct Options {
        /// In stage pixels, as the player sees it: a sideways quiz is as wide as the stage is high.
        int width = 0;
        int height = 0;
        QRgb popupBkgTopColour = 0;
        QRgb popupBkgBottomColour = 0;
        TextFormat countdownTextFormat;
        TextFormat questionTextFormat;
        QRgb questionBkgColour = 0;
        double questionBkgAlpha = 1;
        QRgb answerBtnBkgColour = 0;
        QRgb answerBtnFontColour = 0;
        int countdownMax = 0; ///< Seconds.
        Callback answeredCorrectlyCallback;
        Callback answeredIncorrectlyCallback;
        Callback notAnsweredCallback;
        QString countDownSoundName;
        std::vector<RescueQuestion> questions;
        QString tickImg;
        QString crossImg;
        /// Otherwise every part is turned a quarter turn clockwise.
        bool portrait = true;
        QRgb circleColour = 0xC0C0C0;
    };

    explicit GameQuestionPopup(Options options);

    /// Shuffles the questions, once for a game.
    void init();

    /// It cannot be opened without one.
    [[nodiscard]] bool hasQuestions() const { return !m_deck.isEmpty(); }

    /// Comes to the front and slides the panel in. The countdown starts when it has arrived.
    void showLastChancePopup();

    /// Slides the next question and its answers in. They take taps at once.
    void getNextQuestion();

    /// Slides the question and its answers in, and enables the answers.
    void showQuestionAnswers();
    void hideQuestionAnswers();
    void disableAnswers();

private:
    struct Answer {
        SlidingPart* slide = nullptr;
        AnswerTile* tile = nullptr;
    };

    void addPanel();
    void addQuestionBand();
    [[nodiscard]] Answer addAnswer(int index);
    [[nodiscard]] VerdictMark& addMark(const QString& picture);
    [[nodiscard]] SlidingPart& addPart(QPointF on, QPointF off);

    void answerSelected(bool correct);
    void close();

    Options m_options;
    QuestionDeck m_deck;
    SlidingPart* m_lastChancePopup = nullptr;
    QuizCountdown* m_countdown = nullptr;
    SlidingPart* m_questionStemContainer = nullptr;
    TextField* m_question = nullptr;
    std::array<Answer, QuestionDeck::ANSWERS> m_answers;
    VerdictMark* m_tick = nullptr;
    VerdictMark* m_cross = nullptr;
};

} // namespace velmora
