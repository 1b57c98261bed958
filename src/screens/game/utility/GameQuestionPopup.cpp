/*
 * Runs the quiz from a set of parts that slide on and off the stage. After `init()`, an owner
 * opens it with `showLastChancePopup()` for the panel and its countdown, and with
 * `getNextQuestion()` for the question and its answers. A touched tile leads to
 * `answerSelected()`, a finished count to the time-out. Both go through `close()` before they run
 * the owner's callback. Sideways, the same parts are turned a quarter turn, and positions are
 * given for the turned part.
 */
#include "screens/game/utility/GameQuestionPopup.h"

#include "embeddedContent/SoundEffects.h"
#include "platform/core/Random.h"
#include "platform/display/Quad.h"
#include "platform/display/Shape.h"
#include "screens/game/utility/AnswerTile.h"
#include "screens/game/utility/GameSound.h"
#include "screens/game/utility/QuizCountdown.h"
#include "screens/game/utility/SlidingPart.h"
#include "screens/game/utility/VerdictMark.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr int GAP = 20;
constexpr int BAND_HEIGHT = 200;
constexpr int BAND_MARGINS = 50;
constexpr int TILE_HEIGHT = 150;
constexpr int SIDEWAYS_TILE_HEIGHT = 300;
constexpr int BELOW_TILES = 100;
constexpr int COUNT_HEIGHT = 500;

// The count is centred in what these leave free.
constexpr int ABOVE_COUNT = GAP + BAND_HEIGHT;
// Three tiles of 150 with a gap of 20 for each make 510.
constexpr int BELOW_COUNT = QuestionDeck::ANSWERS * (TILE_HEIGHT + GAP);

constexpr int QUARTER_TURN = 90;

} // namespace

// The questions move out of the options into the deck. This relies on `m_options` being declared,
// and so built, before `m_deck`.
GameQuestionPopup::GameQuestionPopup(Options options)
    : m_options(std::move(options))
    , m_deck(std::exchange(m_options.questions, {}))
{
    addPanel();
    addQuestionBand();
    for (int index = 0; index < QuestionDeck::ANSWERS; ++index)
        m_answers.at(index) = addAnswer(index);
    m_tick = &addMark(m_options.tickImg);
    m_cross = &addMark(m_options.crossImg);
}

void GameQuestionPopup::addPanel()
{
    const int width = m_options.width;
    const int height = m_options.height;
    // Upright, the panel waits just above the stage. Sideways it waits at x = 0, from where it
    // extends to the left and so lies beyond the left edge.
    auto& panel =
        m_options.portrait ? addPart({0, 0}, QPoint(0, -height)) : addPart(QPoint(stageWidth(), 0), {0, 0});
    panel.add<Quad>(width, height, m_options.popupBkgTopColour, m_options.popupBkgBottomColour);
    panel.add<Quad>(width, notchOffset(), m_options.popupBkgTopColour);

    // Before scaling, this begins at 220 and is 730 shorter than the panel: 220 above and 510
    // below.
    const QRectF freeArea(0, px(ABOVE_COUNT), width, height - px(ABOVE_COUNT + BELOW_COUNT));
    panel.add<Circle>(width / 4, m_options.circleColour).centreIn(freeArea);
    m_countdown = &panel.add<QuizCountdown>(width, px(COUNT_HEIGHT), m_options.countdownTextFormat,
                                            m_options.countdownMax, m_options.countDownSoundName);
    m_countdown->centreIn(freeArea);
    m_lastChancePopup = &panel;
}

void GameQuestionPopup::addQuestionBand()
{
    const int gap = px(GAP);
    const int top = notchOffset();
    const int height = px(BAND_HEIGHT);
    // The band's contents begin `top` below its origin, so the upright band must rise by its
    // height plus `top` for its lower edge to clear the stage.
    auto& band = m_options.portrait ? addPart(QPoint(gap, gap), QPoint(gap, -height - top))
                                    : addPart(QPoint(stageWidth() - gap, gap), QPoint(0, gap));
    // An alpha that is not a number counts as opaque.
    band.addAt<Quad>(0, top, m_options.width - px(BAND_MARGINS), height, m_options.questionBkgColour)
        .setOpacity(std::isnan(m_options.questionBkgAlpha) ? 1 : m_options.questionBkgAlpha);
    m_question = &band.addAt<TextField>(gap, top, m_options.width - px(BAND_MARGINS + 2 * GAP), height, "Q.",
                                        m_options.questionTextFormat, TextField::Overflow::Shrink);
    m_questionStemContainer = &band;
}

GameQuestionPopup::Answer GameQuestionPopup::addAnswer(int index)
{
    const auto addTile = [this](SlidingPart& slide, int width, int height) {
        return Answer{&slide, &slide.add<AnswerTile>(width, height, m_options.answerBtnBkgColour,
                                                     m_options.answerBtnFontColour,
                                                     [this](bool correct) { answerSelected(correct); })};
    };
    if (m_options.portrait) { // stacked from the bottom up, coming from alternate sides
        const int width = m_options.width - px(2 * GAP);
        // Before scaling, the tiles begin 270, 440 and 610 above the bottom edge. The first and
        // third come from the left, the second from the right.
        const int y = m_options.height - px(BELOW_TILES + (index + 1) * (TILE_HEIGHT + GAP));
        const int offX = index % 2 == 0 ? -width : m_options.width;
        return addTile(addPart(QPoint(px(GAP), y), QPoint(offX, y)), width, px(TILE_HEIGHT));
    }
    // Side by side for the player, which is down the stage. For a width of 1920 and unscaled
    // lengths, (1920 - 80) / 3 gives tiles 613 long that begin at 20, 653 and 1286.
    const int length = (m_options.width - px((QuestionDeck::ANSWERS + 1) * GAP)) / QuestionDeck::ANSWERS;
    const int y = px(GAP) + index * (px(GAP) + length);
    return addTile(addPart(QPoint(px(GAP + SIDEWAYS_TILE_HEIGHT), y), QPoint(0, y)), length,
                   px(SIDEWAYS_TILE_HEIGHT));
}

VerdictMark& GameQuestionPopup::addMark(const QString& picture)
{
    const QPointF centre(m_options.width / 2.0, m_options.height / 2.0);
    auto& mark = add<VerdictMark>(brandPicture(picture));
    // Width and height are as the player sees them, so sideways the centre needs its coordinates
    // swapped: (960, 540) becomes (540, 960) on the stage.
    mark.setPosition(m_options.portrait ? centre : centre.transposed());
    mark.setRotation(m_options.portrait ? 0 : QUARTER_TURN);
    return mark;
}

// A turned part extends down and to the left of its position. Sideways, `on` and `off` therefore
// place the corner that the player sees as the top left.
SlidingPart& GameQuestionPopup::addPart(QPointF on, QPointF off)
{
    auto& part = add<SlidingPart>(on, off);
    part.setRotation(m_options.portrait ? 0 : QUARTER_TURN);
    return part;
}

void GameQuestionPopup::init()
{
    m_deck.shuffle(Random::current());
}

void GameQuestionPopup::showLastChancePopup()
{
    const auto timeOut = [this] {
        close();
        runIfSet(m_options.notAnsweredCallback);
    };
    bringToFront();
    // Done before the slide, so that the panel comes in with the full count and not with what the
    // last opening left.
    m_countdown->rewind();
    m_lastChancePopup->slideIn([this, timeOut] { m_countdown->start(timeOut); });
}

void GameQuestionPopup::getNextQuestion()
{
    const QuestionDeck::Question question = m_deck.next(Random::current());
    m_question->setText(question.text);
    // The tiles get their new words and flags before they are enabled, so a tap cannot be judged
    // by the previous question.
    for (int index = 0; index < QuestionDeck::ANSWERS; ++index)
        m_answers.at(index).tile->setAnswer(question.answers.at(index), index == question.correctAnswer);
    showQuestionAnswers();
}

void GameQuestionPopup::showQuestionAnswers()
{
    m_questionStemContainer->slideIn();
    for (const auto& [slide, tile] : m_answers) {
        tile->enable();
        slide->slideIn();
    }
}

void GameQuestionPopup::hideQuestionAnswers()
{
    m_questionStemContainer->slideOut();
    for (const Answer& answer : m_answers)
        answer.slide->slideOut();
}

void GameQuestionPopup::disableAnswers()
{
    for (const Answer& answer : m_answers)
        answer.tile->disable();
}

void GameQuestionPopup::answerSelected(bool correct)
{
    playGameSound(correct ? SoundEffects::ding : SoundEffects::blop);
    close();
    (correct ? m_tick : m_cross)->flash();
    // Comes last, so the owner is called when the countdown has stopped and the answers are
    // disabled.
    runIfSet(correct ? m_options.answeredCorrectlyCallback : m_options.answeredIncorrectlyCallback);
}

// Shared by an answer and the time-out. Stopping the count and disabling the tiles keeps either
// from being followed by the other, or by a second answer.
void GameQuestionPopup::close()
{
    m_countdown->stop();
    disableAnswers();
    // This also drops a slide-in that is still under way, whose arrival would start the countdown
    // after the answer was given.
    m_lastChancePopup->slideOut();
    hideQuestionAnswers();
}

} // namespace velmora
