/*
 * Drives the learning course and its quizzes by touch and key against a test server whose replies
 * each test can edit, hold or replace. The helpers build on one another: openCourse shows the
 * course and waits for a card, openQuiz taps the first card, and answer works through one
 * question. A serveCourse call registers an edit of the reply, so it has to come before the course
 * is fetched. Outcomes are read from three sides: the texts and pixels on the stage, the requests
 * the server recorded, and the state the app keeps.
 */
#include "platform/kit/ScreenNavigator.h"
#include "platform/kit/ScrollContainer.h"
#include "platform/text/TextField.h"
#include "support/AppTest.h"
#include "support/Json.h"
#include "ui/Design.h"

namespace velmora {
namespace {

using standin::Endpoint;
using standin::Times;
using standin::accounts::salesExecutive;

// Time to advance after a tap so that a quiz panel has finished sliding in. Anything shorter
// leaves the slide under way, which some tests use on purpose.
constexpr double SLIDE = 0.51;

// The correct answer is counted from 1, like the keys answer1 to answer4, while the app submits
// its options counted from 0. The text "Answer 2.4" belongs to answer D of question 2.
QJsonObject question(int id, int correctAnswer)
{
    QJsonObject made{
        {"id", id}, {"question", "Why?"}, {"correctAnswer", correctAnswer}, {"img", "finance.jpg"}};
    for (int answer = 1; answer <= 4; ++answer)
        made[QString("answer%1").arg(answer)] = QString("Answer %1.%2").arg(id).arg(answer);
    return made;
}

// Leaving out the questions gives one question whose right answer is A. Passing {} gives a module
// with no questions at all, which is a case of its own.
QJsonObject module(int id, int status = 0, const QJsonArray& questions = {question(1, 1)})
{
    return {{"id", id},           {"name", QString("Module %1").arg(id)},
            {"status", status},   {"score", "-/-"},
            {"img", "range.jpg"}, {"questions", questions}};
}

class LearningJourney : public AppTest
{
protected:
    // Replaces the modules and leaves the rest of the reply as the server made it. The array is
    // captured by value because the edit runs when a request arrives, after this call has
    // returned, and it applies to each fetch until clearFaults drops it.
    void serveCourse(const QJsonArray& modules)
    {
        server.editReply(
            Endpoint::GetEnrolledCourse, [modules](QJsonObject& course) { course["modules"] = modules; },
            Times::Always);
    }

    // Needs a course with at least one card, since STATUS is a card's caption; an empty course has
    // to be opened with show. A failed ASSERT here leaves this helper but not the test that called
    // it.
    void openCourse()
    {
        show(Screen::LEARNING);
        ASSERT_TRUE(comesToShow("STATUS"));
    }

    /// Opens the first module's quiz and lets its first panel arrive.
    void openQuiz()
    {
        openCourse();
        fingers().tap(textArea("STATUS").center());
        advance(SLIDE);
    }

    // Chooses a letter, confirms with the button the panel shows, Next or Submit on the last
    // question, and waits out the slide so that the next call meets a panel at rest.
    void answer(const QString& letter, const QString& button)
    {
        tap(letter);
        tap(button);
        advance(SLIDE);
    }

    /// The first text that reads so; on the course screen, that of the first card.
    QRectF textArea(const QString& text)
    {
        const std::vector<ShownText> shown = shownTexts(stage().content());
        const auto found = std::ranges::find(shown, text, &ShownText::text);
        // A missing text fails the test without ending it, so an empty rectangle is returned
        // instead of dereferencing end().
        EXPECT_TRUE(found != shown.end()) << text.toStdString();
        return found == shown.end() ? QRectF() : found->area;
    }

    // One pixel of exactly this colour is enough. RGB32 pixels carry 0xFF in the top byte, so a
    // colour such as 0x035642 is compared as 0xFF035642. At four bytes a pixel the rows have no
    // padding, which lets the whole image be read as one run.
    bool paints(const QRectF& area, QRgb colour)
    {
        const QImage shown = stage().grabWindow().copy(area.toRect()).convertToFormat(QImage::Format_RGB32);
        const auto* pixels = reinterpret_cast<const QRgb*>(shown.constBits());
        return std::count(pixels, pixels + shown.sizeInBytes() / sizeof(QRgb), 0xFF000000 | colour) > 0;
    }

    bool isChosen(const QString& letter) { return paints(textArea(letter), Config::DEFAULT_DARK_GREEN); }
    // The box is light grey until its picture is drawn, so any other colour counts as arrival. The
    // point must therefore lie where the picture itself is not that grey.
    bool pictureArrivesAt(QPointF point)
    {
        return waitUntil([&] { return pixel(point) != Config::DEFAULT_LIGHT_GREY; });
    }

    // Relies on the scroll container being the last StockItem found in the active screen. If
    // another item came last, the cast to a reference would throw std::bad_cast.
    static ScrollContainer& scroller()
    {
        return dynamic_cast<ScrollContainer&>(
            *app().getScreenNavigator()->activeScreen()->findChildren<StockItem*>().last());
    }

    /// Inside the picture of the first card, and of a quiz panel.
    const QPointF CARD_PICTURE{270, 400};
    const QPointF PANEL_PICTURE{270, 300};
};

TEST_F(LearningJourney, APassedQuizIsSubmittedAndCompletesItsCard)
{
    startSignedIn();
    // Plants a result for another module, so that finding none after the submission shows that it
    // was cleared and not merely never stored.
    app().saveCurrentModuleResult(ModuleResultVO{.moduleID = 11});
    openCourse();
    // The fields that both requests share; the expected bodies of the fetch and of the submission
    // are built from them.
    const QJsonObject caller{{"token", server.token(salesExecutive)}, {"userID", 101}, {"brandID", 1}};
    EXPECT_EQ(server.requests(Endpoint::GetEnrolledCourse).at(0).json(), withMember(caller, "courseID", 1));
    EXPECT_TRUE(pictureArrivesAt(CARD_PICTURE));
    screenshot("course");

    scroller().scrollTo(700);
    tap("Finance made clear");
    advance(SLIDE);
    EXPECT_TRUE(shows("QUESTION 1 / 5\nWhat does the APR tell a customer?"));
    EXPECT_FALSE(shows("Next"));
    // The choice moves from B to C before it is confirmed. The button fades in after the first
    // choice and has to keep its full colour through the second.
    tap("B");
    advance(0.5);
    tap("C");
    // After the graphics context is lost, the picture, the chosen letter and the button must all
    // be on the stage again.
    stage().loseContext();
    EXPECT_TRUE(pictureArrivesAt(PANEL_PICTURE));
    EXPECT_TRUE(isChosen("C") && !isChosen("B"));
    EXPECT_TRUE(paints(textArea("Next"), appConfig().learnButtonColour)) << "the button fades in only once";
    screenshot("quiz");

    // C is already chosen on the first panel, and tapping it again leaves it so. The answers C, A,
    // D, D, C are submitted as options 2, 0, 3, 3, 2; the third is wrong, which makes 4 out of 5.
    for (const char* letter : {"C", "A", "D", "D"})
        answer(letter, "Next");
    answer("C", "Submit");
    EXPECT_EQ(awaitAlert(), "Results submitted / Congratulations, you scored 4 out of 5!\n\n"
                            "A Vudo Vori credit is waiting for you in PLAY. / OK");
    screenshot("quiz-submitted");
    EXPECT_FALSE(app().loadCurrentModuleResult());

    // The answers travel as a string that itself holds JSON. Taking them out lets them be parsed
    // and compared regardless of spacing, and leaves a body that can be compared as a whole.
    QJsonObject body = server.requests(Endpoint::SubmitLearningModuleResult).at(0).json();
    EXPECT_EQ(jsonValue(body.take("answers").toString().toUtf8()), jsonValue(R"([
        {'id': 131, 'answeredOption': 2, 'answeredCorrectly': true, 'answeredLabel': 'The yearly cost of borrowing'},
        {'id': 132, 'answeredOption': 0, 'answeredCorrectly': true, 'answeredLabel': 'Lower monthly payments'},
        {'id': 133, 'answeredOption': 3, 'answeredCorrectly': false, 'answeredLabel': 'It does not matter'},
        {'id': 134, 'answeredOption': 3, 'answeredCorrectly': true, 'answeredLabel': 'The leasing company'},
        {'id': 135, 'answeredOption': 2, 'answeredCorrectly': true, 'answeredLabel': 'Explain again and give them time'}
    ])"));
    QJsonObject expected = caller;
    expected["moduleID"] = 13;
    expected["numCorrect"] = 4;
    expected["numQuestions"] = 5;
    EXPECT_EQ(body, expected);

    tap("OK");
    ASSERT_TRUE(comesToShow("STATUS"));
    scroller().scrollTo(700);
    // Joining the texts checks their order as well: score and status have to follow this module's
    // title directly, not stand on some other card.
    EXPECT_THAT(texts().join(" / ").toStdString(),
                testing::HasSubstr("Finance made clear / SCORE / 4/5 / STATUS / COMPLETE"));
    screenshot("course-completed");
    tap("Finance made clear");
    EXPECT_EQ(awaitAlert(), "Module completed / You have already completed this module / OK");
    tap("OK");
    EXPECT_EQ(screen(), Screen::LEARNING);
}

TEST_F(LearningJourney, ACardShowsItsStatusAndOpensUnlessItIsCompleted)
{
    // Status 2 and the id -1 keep a card from opening. A status the app has no caption for, here
    // 7, gives an empty one with a black underline, and the card still opens.
    const struct {
        int id;
        int status;
        QString text;
        QRgb colour;
        bool opens;
    } cases[] = {
        {1, 0, "NOT STARTED", 0xDDB30C, true},   {1, 1, "TRY AGAIN", 0xFF6600, true},
        {1, 2, "COMPLETE", 0x035642, false},     {1, 7, "", 0x000000, true},
        {-1, 0, "NOT STARTED", 0xDDB30C, false},
    };
    startSignedIn();
    for (const auto& card : cases) {
        SCOPED_TRACE(card.status);
        serveCourse({module(card.id, card.status)});
        openCourse();
        const QRectF caption = textArea("STATUS");
        EXPECT_EQ(texts().value(texts().indexOf("STATUS") + 1), card.text);
        EXPECT_TRUE(paints(caption.translated(0, 55), card.colour)) << "the underline";
        fingers().tap(caption.center());
        EXPECT_EQ(screen(), card.opens ? Screen::MODULE : Screen::LEARNING);
        // Ends each round on a third screen, whether or not the card opened, so that the next
        // openCourse enters the course afresh and meets the newly served module.
        show(Screen::CONTACT);
    }
}

TEST_F(LearningJourney, TheCourseScreenLeadsToItsHelpAndHomeButNotToItself)
{
    serveCourse({});
    startSignedIn(salesExecutive, {.kind = RuntimeKind::Android});
    show(Screen::LEARNING);
    ASSERT_TRUE(comesToShow("There are no modules available for you at this time."));
    EXPECT_FALSE(shows(appConfig().learnIntro));
    // Choosing the screen that is already shown must neither fetch the course again nor add a step
    // to the way back: one press of the back key reaches HOME, and the server has seen a single
    // request.
    chooseInDrawer("LEARN");
    fingers().pressKey(Qt::Key_Escape);
    EXPECT_EQ(screen(), Screen::HOME);
    EXPECT_EQ(server.requests(Endpoint::GetEnrolledCourse).size(), 1);

    // Drops the edit that emptied the course; without this openCourse would wait in vain for a
    // card.
    server.clearFaults();
    openCourse();
    tapObject("infoButton");
    EXPECT_EQ(screen(), Screen::HOW_IT_WORKS);
    EXPECT_EQ(app().getSelectedHowItWorks().value().previousScreen, Screen::LEARNING);
}

TEST_F(LearningJourney, ALongCourseScrollsToItsLastCardWithOnlyAFewBuilt)
{
    QJsonArray modules;
    for (int id = 1; id <= 50; ++id)
        modules.append(module(id));
    serveCourse(modules);
    startSignedIn();
    openCourse();
    // Each built card has one STATUS caption, so counting them shows how many of the 50 cards
    // exist at once.
    EXPECT_LT(texts().count("STATUS"), 10);

    // The drag covers 500 and starts on a card, yet it has to scroll and must not open what lies
    // under the finger.
    fingers().drag({270, 800}, {270, 300});
    EXPECT_EQ(screen(), Screen::LEARNING);
    EXPECT_GT(scroller().scrollPosition(), 300);

    // Far beyond the end on purpose: the position has to be limited so that the last card comes to
    // rest at its place on the stage.
    scroller().scrollTo(1e9);
    EXPECT_LT(texts().count("STATUS"), 10);
    EXPECT_EQ(textArea("Module 50").top(), 960 - px(150) - px(95) - px(600));
    tap("Module 50");
    EXPECT_EQ(app().getCurrentModuleID(), 50);
}

TEST_F(LearningJourney, PicturesThatFailOrComeLateDoNoHarm)
{
    serveCourse({module(1)});
    startSignedIn();
    // The status is fine but the body cannot be decoded, so the grey box has to stay.
    server.replyWith(Endpoint::UploadedPicture, 200, "not a picture");
    openCourse();
    ASSERT_TRUE(receives(Endpoint::UploadedPicture));
    // Nothing is expected to change, so there is no condition to wait for, just a span in which a
    // wrong change could show.
    waitFor(std::chrono::milliseconds(200));
    EXPECT_EQ(pixel(CARD_PICTURE), Config::DEFAULT_LIGHT_GREY);

    // From here the replies pile up: request 2 is for a quiz panel, 3 for the course after leaving
    // that quiz, 4 for the panel opened last. On release, 2 and 3 arrive for screens that have
    // been left, and 4 must still reach its panel.
    server.hold(Endpoint::UploadedPicture, Times::Always);
    fingers().tap(CARD_PICTURE);
    ASSERT_TRUE(receives(Endpoint::UploadedPicture, 2));
    openCourse();
    ASSERT_TRUE(receives(Endpoint::UploadedPicture, 3));
    fingers().tap(CARD_PICTURE);
    advance(SLIDE);
    ASSERT_TRUE(receives(Endpoint::UploadedPicture, 4));
    server.release(Endpoint::UploadedPicture);
    EXPECT_TRUE(pictureArrivesAt(PANEL_PICTURE));

    const std::vector<standin::Request> pictures = server.requests(Endpoint::UploadedPicture);
    EXPECT_TRUE(pictures[0].path.endsWith("/uploads/learning/modules/range.jpg"));
    EXPECT_TRUE(pictures[1].path.endsWith("/uploads/learning/questions/finance.jpg"));
}

TEST_F(LearningJourney, HurriedTouchesNeitherSkipAQuestionNorSubmitTwice)
{
    serveCourse({module(11, 0, {question(1, 2), question(2, 3), question(3, 1)})});
    startSignedIn(salesExecutive, {.kind = RuntimeKind::Desktop}); // no spinner shields the submission
    openCourse();
    tap("Module 11");
    // 0.4 and 0.11 add up to SLIDE, so A is tapped while the panel is still moving. Once it rests,
    // that tap must have chosen nothing.
    advance(0.4);
    tap("A");
    advance(0.11);
    EXPECT_FALSE(shows("Next") || isChosen("A"));

    // Two fingers rest on the button and one on another answer; the first to lift confirms, far away.
    tap("B");
    const QPointF button = textArea("Next").center();
    const QPointF answerD = textArea("Answer 1.4").center();
    fingers().press(button, 0);
    fingers().press(button, 1);
    fingers().press(answerD, 2);
    fingers().release({10, 10}, 0);
    // The confirmed panel is now sliding away, and neither its answers nor the button may react to
    // these taps.
    advance(0.1);
    fingers().tap(textArea("Answer 1.1").center());
    fingers().tap(button);
    advance(SLIDE);
    // The fingers left over from question 1 lift over question 2. They must neither choose its D
    // nor confirm it, so no Next button may appear.
    fingers().release(button, 1);
    fingers().release(answerD, 2);
    advance(SLIDE);
    EXPECT_TRUE(shows("Answer 2.1"));
    EXPECT_FALSE(shows("Answer 1.1") || shows("Next"));

    answer("D", "Next");
    tap("A");
    tap("Submit");
    // Submit stands where Next stood, so this is a second tap on the same button. One submission
    // may result. B, D, A against the right answers 2, 3, 1 gives 2 out of 3.
    fingers().tap(button);
    EXPECT_THAT(awaitAlert().toStdString(), testing::HasSubstr("You scored 2 out of 3."));
    EXPECT_EQ(server.requests(Endpoint::SubmitLearningModuleResult).size(), 1);
    QStringList labels;
    for (const ModuleQuestionVO& record : app().getUserModuleQuestionAnswers())
        labels << record.userAnsweredLabel;
    EXPECT_EQ(labels.join(", "), "Answer 1.2, Answer 2.4, Answer 3.1");
}

TEST_F(LearningJourney, QuittingAQuizLosesItsAnswers)
{
    serveCourse({module(1, 0, {question(1, 1), question(2, 1)})});
    startSignedIn(salesExecutive, {.kind = RuntimeKind::Android});
    openQuiz();
    answer("A", "Next");
    tap("C");
    tap("< Back");
    EXPECT_EQ(awaitAlert(), "Are you sure? / Any answered questions in this module will be lost / Yes / No");
    // Declining has to leave the panel as it was, with C still chosen and ready to submit.
    tap("No");
    EXPECT_TRUE(shows("Submit") && isChosen("C"));
    tap("< Back");
    tap("Yes");
    ASSERT_TRUE(comesToShow("STATUS"));

    tap("Module 1");
    advance(SLIDE);
    EXPECT_TRUE(shows("Answer 1.1") && !isChosen("A"));

    // The back key asks nothing. The slide that it interrupts ends with the screen.
    tap("A");
    tap("Next");
    // 0.3 is less than SLIDE, so the back key strikes in the middle of the move. The later
    // advance(1) goes well past its end, to show that nothing left over from it changes the course
    // screen or submits.
    advance(0.3);
    fingers().pressKey(Qt::Key_Escape);
    EXPECT_EQ(screen(), Screen::LEARNING);
    advance(1);
    EXPECT_TRUE(server.requests(Endpoint::SubmitLearningModuleResult).empty());
}

TEST_F(LearningJourney, AModuleThatIsGoneOrEmptyLeadsBackToTheCourse)
{
    serveCourse({module(1, 0, {})});
    startSignedIn();
    openCourse();
    // Module 1 exists but has no questions, and 99 is not in the course. Since no card leads to
    // 99, the id is set directly.
    for (const int id : {1, 99}) {
        app().setCurrentModuleID(id);
        show(Screen::MODULE);
        EXPECT_EQ(awaitAlert(), "Not avaiable / This module is no longer available / OK");
        tap("OK");
        EXPECT_TRUE(comesToShow("Module 1"));
    }
}

TEST_F(LearningJourney, LongTextsStayReadableAndClearOfTheButtonOnAnyStage)
{
    QJsonObject wordy = question(1, 1);
    wordy["question"] = "<b>Think.</b> " + QString("What would you tell a customer who asks? ").repeated(8);
    const QString longAnswer = QString("Explain it once more and give them time. ").repeated(6);
    wordy["answer4"] = longAnswer;
    serveCourse({module(1, 0, {wordy})});

    // Each round restarts the app on another stage: the default one, one with a notch that takes
    // 100, and a wider one of 768 by 1024. The single question makes the button read Submit at
    // once.
    for (const Phone& phone : {Phone{}, Phone{.notch = 100}, Phone{.size = {768, 1024}}}) {
        startSignedIn(salesExecutive, phone);
        openQuiz();
        tap("D");
        advance(0.5);
        screenshot(QString("quiz-wordy-%1-%2").arg(phone.size.width()).arg(phone.notch));
        EXPECT_LE(textArea(longAnswer).bottom(), textArea("Submit").top());
        EXPECT_LE(textArea("Submit").bottom(), phone.size.height());
        for (DisplayObject* object :
             app().getScreenNavigator()->activeScreen()->findChildren<DisplayObject*>()) {
            if (const auto* field = dynamic_cast<TextField*>(object)) {
                // Text laid out higher than its field would be cut off, so each text field on the
                // screen is measured, not just the long ones.
                EXPECT_LE(field->textSize().height(), field->height()) << field->text().toStdString();
            }
        }
    }
}

} // namespace
} // namespace velmora
