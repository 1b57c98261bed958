/*
 * Runs a module's quiz, one question at a time. All panels are built in advance and wait unseen
 * off the right edge; choosing an option brings in the proceed button, and tapping that stores the
 * answer and slides in the next panel. `m_currentQuestion` indexes both the panels and the
 * records, and moves on only when a slide has finished. After the last question the answered
 * records are handed to the application and the completion event is raised.
 */
#include "screens/learning/Module.h"

#include "constants/Copy.h"
#include "platform/core/FrameClock.h"
#include "platform/display/Stage.h"
#include "screens/learning/ModuleQuestion.h"
#include "screens/learning/ProceedButton.h"
#include "screens/learning/utility/ModuleID2ModuleIndex.h"
#include "ui/Design.h"
#include "ui/HeaderMenus.h"
#include "ui/TopBar.h"

namespace velmora {

namespace {

constexpr QLatin1String NEXT{"Next"};
constexpr QLatin1String SUBMIT{"Submit"};
constexpr QLatin1String BACK_EVENT{"modulescreen_back"};

constexpr int BUTTON_RIGHT_MARGIN = Config::DEFAULT_HEADER_MENU_TOP_LINE_LEFT_RIGHT_PADDING;
constexpr int BUTTON_END_MARGIN = 21;
constexpr double SLIDE_SECONDS = 0.5;
constexpr double FADE_SECONDS = 0.4;

} // namespace

void Module::build()
{
    const std::optional<CourseVO>& course = app().getEnrolledCourse();
    const int index =
        course ? ModuleID2ModuleIndex::Convert(course->modules, app().getCurrentModuleID()) : -1;
    // Without a course the index is -1, so the first test already decides and `course` is not
    // dereferenced. A missing module and one without questions end the same way, with a notice
    // that leads back.
    if (index < 0 || course->modules[index].questions.empty())
        alert().singleOption(Copy::NOT_AVAILABLE, Copy::LEARN_MODULE_NOT_AVAILABLE, Copy::OK,
                             raising(BACK_EVENT));
    else
        continueInit(course->modules[index]);
}

void Module::continueInit(const ModuleVO& module)
{
    // A copy, in which the user's answers are later filled in; the enrolled course stays as it
    // was.
    m_moduleQuestions = module.questions;
    // No question is shown yet. The first slide finds no panel to fade out, and its end raises
    // this to 0.
    m_currentQuestion = -1;
    buildQuestions(buildUI(module.name));
    // The button is made before the panels, because its position limits their room, so it has to
    // be lifted above them afterwards.
    m_proceedBtn->bringToFront();
    showNextQuestion();
    onBackKey(raising(BACK_EVENT));
}

QRect Module::buildUI(const QString& moduleName)
{
    const AppConfigVO& config = appConfig();
    view().add<Quad>(width(), height(), Config::DEFAULT_WHITE);
    const auto& topBar = view().add<TopBar>("LEARN", config.generalTopBarLogo.filename,
                                            config.generalTopBarPrimaryColour, false);
    const auto& menu = view().addAt<LearnModuleHeaderMenu>(
        0, topBar.bottomEdge(), [this] { backMenuBtnTriggered(); }, moduleName);

    m_proceedBtn = &view().add<ProceedButton>([this] { answerConfirmed(); });
    m_proceedBtn->moveTo(width() - px(BUTTON_RIGHT_MARGIN) - m_proceedBtn->width(),
                         height() - px(BUTTON_END_MARGIN) - m_proceedBtn->height());
    // Reaches from the menu down to 21 above the button, which itself stands 21 above the bottom
    // edge, so the button has equal space on both sides.
    return QRectF(QPointF(0, menu.bottomEdge()), QPointF(width(), m_proceedBtn->y() - px(BUTTON_END_MARGIN)))
        .toRect();
}

void Module::buildQuestions(const QRect& room)
{
    // Clears the pointers of an earlier build, so that index 0 is the first panel of this one.
    m_panels.clear();
    const int count = int(m_moduleQuestions.size());
    for (int index = 0; index < count; ++index) {
        // Starts at the view's full width, just beyond its right edge. The number shown counts
        // from one: of three questions, index 0 is number 1 of 3.
        auto& panel = view().addAt<ModuleQuestion>(width(), room.top(), room.size(), index + 1, count,
                                                   m_moduleQuestions[index], [this] { optionSelected(); });
        panel.setVisible(false);
        panel.setTouchable(false);
        m_panels.push_back(&panel);
    }
}

/// No panel takes touches until the next one has arrived, so a choice always belongs to the current record.
void Module::showNextQuestion()
{
    FrameClock& clock = FrameClock::current();
    // A finger already down on the old panel could otherwise still complete a tap while the panels
    // change.
    Stage::current().cancelTouchesWithin(view());
    if (m_currentQuestion >= 0) {
        ModuleQuestion* leaving = m_panels[m_currentQuestion];
        leaving->setTouchable(false);
        // The fade takes 0.4 seconds and the slide 0.5, so the old panel is fully transparent
        // before `completedAnimateOn` hides it.
        clock.tween(visit(),
                    {.from = 1, .to = 0, .duration = FADE_SECONDS, .onUpdate = [leaving](double opacity) {
                         leaving->setOpacity(opacity);
                     }});
    }
    ModuleQuestion* coming = m_panels[nextQuestion()];
    coming->setVisible(true);
    clock.tween(visit(), {.from = width(),
                          .to = 0,
                          .duration = SLIDE_SECONDS,
                          .easing = Easing::Out,
                          .onUpdate = [coming](double x) { coming->setX(x); },
                          .onComplete = [this] { completedAnimateOn(); }});
}

// Going from question 0 to 1, this hides panel 0, raises the index to 1 and lets panel 1 take
// touches. The old panel must be hidden before the index changes. On the first slide the index is
// -1 and there is nothing to hide.
void Module::completedAnimateOn()
{
    if (m_currentQuestion >= 0)
        m_panels[m_currentQuestion]->setVisible(false);
    m_panels[++m_currentQuestion]->setTouchable(true);
}

void Module::optionSelected()
{
    // Of three questions the first two read `NEXT` and the last `SUBMIT`.
    m_proceedBtn->fadeIn(hasNextQuestion() ? NEXT : SUBMIT);
}

void Module::answerConfirmed()
{
    // Has to come before the next slide or the submission. Hiding the button then means that the
    // next question needs a choice of its own before it can be confirmed.
    storeAnswer();
    m_proceedBtn->setVisible(false);
    if (hasNextQuestion())
        showNextQuestion();
    else
        submitAnswers();
}

void Module::storeAnswer()
{
    // Panel and record share an index because `buildQuestions` made one panel per record, in the
    // same order.
    const ModuleQuestion::Choice& choice = m_panels[m_currentQuestion]->getSelectedQuestion();
    ModuleQuestionVO& record = m_moduleQuestions[m_currentQuestion];
    record.userAnsweredID = choice.selectedAnswerID;
    record.userAnsweredLabel = choice.selectedAnswerLabel;
    record.userAnsweredCorrectly = choice.selectedAnswerIsCorrect;
}

void Module::submitAnswers()
{
    // Handed over before the event is raised, because until then the answers exist only in this
    // screen's copy.
    app().setUserModuleQuestionAnswers(m_moduleQuestions);
    raise("modulescreen_complete");
}

void Module::backMenuBtnTriggered()
{
    // Leaving from the header gives up the quiz, so it asks first. The event is tied to the first
    // choice, `Copy::YES`.
    alert().doubleOption(Copy::ARE_YOU_SURE, Copy::QUIT_MODULE, Copy::YES, Copy::NO, raising(BACK_EVENT));
}

} // namespace velmora
