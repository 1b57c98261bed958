/*
 * Plays the driving game through the app, from the hub's button to the uploaded result, and also
 * runs its rules directly, without a screen. A test starts a play through the hub and the server,
 * or has the fixture set up the same state itself. The clock is advanced by hand, mostly in steps
 * of 0.02, which makes 50 steps a second. To steer, the fixture reads the boxes of the player and
 * the cars from the scene, asks steerClear for a side and holds a finger there. Outcomes are read
 * from the texts on show, the recorded sounds and the stored result.
 */
#include "constants/BrandID.h"
#include "embeddedContent/SoundEffects.h"
#include "platform/assets/AssetStore.h"
#include "screens/game/laneSwitch/Autopilot.h"
#include "screens/game/laneSwitch/GameLaneSwitch.h"
#include "screens/game/utility/GameQuestionPopup.h"
#include "screens/game/utility/GameUI.h"
#include "state/GameController.h"
#include "support/PlayTest.h"

#include <QRegularExpression>

namespace velmora {
namespace {

using testing::ElementsAre;
using enum LaneSwitchPlay::TouchState;

// On a stage 540 wide the middle is 270, so these two points lie on either side of it.
constexpr QPointF LEFT_HALF(100, 800);
constexpr QPointF RIGHT_HALF(440, 800);
constexpr int PLAY_ID = 77;

// Keeps the launch data and the steering finger between steps. A test that needs other launch data
// changes it before calling enter(), which hands it to the controller.
class DrivingGame : public PlayTest
{
protected:
    static LaneSwitchLayout layout() { return LaneSwitchLayout::measure(*games().getGameConfig()).value(); }

    static void configure(const std::function<void(GameConfigVO&)>& change)
    {
        // Starts from the config in force, so the changes of several calls add up until a test
        // sets a whole config again.
        GameConfigVO config = *games().getGameConfig();
        change(config);
        games().setGameConfig(config);
    }

    void tapPlayInHub()
    {
        openHub(VUDO_VORI.hub);
        scrollAndTap(VUDO_VORI.playLabel);
    }

    /// Enters the game as the hub does after a launch.
    void enter()
    {
        const GameResultLaneSwitchVO pending{{.gamePlayID = PLAY_ID}};
        games().setGameDataLaneSwitch(launch);
        games().setCurrentGameResultLaneSwitch(pending);
        games().saveCurrentGameResultLaneSwitch(pending);
        // Forgets earlier sounds, so that the first playing found afterwards belongs to this
        // entry.
        audio.played.clear();
        show(Screen::GAME_LANE_SWITCH);
    }

    /// Starts the life and stays in the middle until a car comes. The scene is frozen afterwards.
    void crash()
    {
        // Counted from the skids heard so far, so that it also works for a later crash in the same
        // play. The loop gives up after 3000 steps of 0.02, a minute of play.
        const int skids = played(SoundEffects::car_skid);
        fingers().tap(LEFT_HALF);
        for (int step = 0; step < 3000 && played(SoundEffects::car_skid) == skids; ++step)
            advance(0.02);
        ASSERT_EQ(played(SoundEffects::car_skid), skids + 1);
    }

    [[nodiscard]] bool isPlaying() const { return screen() == Screen::GAME_LANE_SWITCH; }
    [[nodiscard]] double playerX() { return areaOf("player").center().x(); }
    // Finds a text made only of digits and an m, such as 100m; "Reach 10000 miles to win" does not
    // match. The result is empty when no such text is shown.
    [[nodiscard]] QString scoreText() { return texts().filter(QRegularExpression("^\\d+m$")).value(0); }

    [[nodiscard]] std::vector<QRectF> cars()
    {
        std::vector<QRectF> boxes;
        // Relies on the game's view being the last child of the active screen. Hidden cars are
        // left out, or the steering would dodge what is not on the road.
        const auto* view = app().getScreenNavigator()->activeScreen()->childItems().constLast();
        for (const QQuickItem* car : view->findChild<QQuickItem*>("traffic")->childItems()) {
            if (car->isVisible())
                boxes.emplace_back(car->position(), car->size());
        }
        return boxes;
    }

    /// Keeps a finger on one half of the stage, or on none.
    void hold(LaneSwitchPlay::TouchState side)
    {
        const auto half = [](auto state) { return state == LEFT_TOUCH_DOWN ? LEFT_HALF : RIGHT_HALF; };
        // Called at every step, so an unchanged side must not press again.
        if (side == m_held)
            return;
        // The old finger goes up before the new one comes down: any release straightens the car,
        // so the other order would undo the new press.
        if (m_held != TOUCH_NONE)
            fingers().release(half(m_held));
        if (side != TOUCH_NONE)
            fingers().press(half(side));
        m_held = side;
    }

    void steerByTouch(const LaneSwitchLayout& road) { hold(steerClear(road, areaOf("player"), cars())); }

    [[nodiscard]] std::vector<FakeAudio::Played> playings(const QString& name) const
    {
        // Recorded playings carry the sound and not its name, so they are matched by their encoded
        // data. Two names for the same data would be counted together.
        const Sound sound = app().getSoundManager()->getSound(name);
        std::vector<FakeAudio::Played> found;
        std::ranges::copy_if(audio.played, std::back_inserter(found),
                             [&](const auto& entry) { return entry.sound.encoded() == sound.encoded(); });
        return found;
    }

    [[nodiscard]] int played(const QString& name) const { return static_cast<int>(playings(name).size()); }

    // In the question, the text comes first and its right answer second: "A licence" rescues the
    // play, "A passport" ends it.
    GameDataLaneSwitchVO launch{
        .time = 90,
        .pointsForWin = 10000,
        .continues = 3,
        .questions = {{RescueQuestion{"What must you see before a test drive?", "A licence", "A payslip",
                                      "A passport"}}},
    };

private:
    LaneSwitchPlay::TouchState m_held = TOUCH_NONE;
};

TEST_F(DrivingGame, AWholePlayByTouchEndsInTheResultThatTheServerReceives)
{
    startSignedIn();
    tapPlayInHub();
    ASSERT_TRUE(reaches(Screen::GAME_LANE_SWITCH));
    const int gamePlayID = VUDO_VORI.stored().value().gamePlayID;
    const LaneSwitchLayout road = layout();
    fingers().tap(LEFT_HALF);
    // At most 90 * 50 = 4500 steps, the full 90 seconds, so a play that does not end cannot hang
    // the test.
    for (int step = 0; step < 90 * 50 && isPlaying(); ++step) {
        steerByTouch(road);
        advance(0.02);
    }
    hold(TOUCH_NONE);
    ASSERT_EQ(screen(), Screen::GAME_LANE_SWITCH_COMPLETE);
    EXPECT_THAT((std::array{played(SoundEffects::car_accelerate), played(SoundEffects::digital_wobble)}),
                ElementsAre(6, 11));
    EXPECT_TRUE(playings(SoundEffects::song_energetic).at(0).stopped);
    EXPECT_TRUE(keepAwake.enabled);

    tap("Continue");
    EXPECT_FALSE(keepAwake.enabled);
    ASSERT_TRUE(reaches(VUDO_VORI.hub));
    const QJsonObject body = server.requests(VUDO_VORI.upload).at(0).json();
    EXPECT_EQ(body["gamePlayID"], gamePlayID);
    // Points per step times steps: 449 at 2, 450 at 3 and 3600 at 4 give 898 + 1350 + 14400 =
    // 16648, above the 10000 needed to win. That is 4499 steps and not 4500, as the tick that ends
    // the time comes before the last step.
    EXPECT_EQ(body["score"], (149 + 2 * 150) * 2 + 3 * 150 * 3 + 72 * 50 * 4); // a tick comes before its step
    EXPECT_EQ(body["time"], 90);
    EXPECT_EQ(body["win"], true);
}

TEST_F(DrivingGame, APlayThatWasCutShortIsOfferedAtTheNextPlay)
{
    startSignedIn();
    tapPlayInHub();
    ASSERT_TRUE(reaches(Screen::GAME_LANE_SWITCH));
    fingers().tap(LEFT_HALF);
    advance(1);
    const std::optional<GameResultVO> onDisk = VUDO_VORI.stored(); // all that a killed process leaves
    ASSERT_TRUE(onDisk);

    startSignedIn();
    EXPECT_EQ(VUDO_VORI.stored(), onDisk);
    tapPlayInHub();
    EXPECT_TRUE(awaitAlert().startsWith("Upload Score"));
    EXPECT_EQ(server.requests(VUDO_VORI.launch).size(), 1U);
}

TEST_F(DrivingGame, NothingMovesUntilATouchWhichDoesNotSteer)
{
    startSignedIn();
    enter();
    screenshot("driving-waiting");
    EXPECT_TRUE(keepAwake.enabled && audio.preloaded);
    EXPECT_THAT(texts(), testing::IsSupersetOf(QStringList{"0m", "1:30", "3x", "3x Lives available",
                                                           "Reach 10000 miles to win"}));
    advance(3);
    ASSERT_EQ(cars().size(), 1U);
    // The first car is already placed, but its lower edge stays at the top, at 0, for as long as
    // no touch comes.
    EXPECT_EQ(cars().front().bottom(), 0);

    fingers().press(LEFT_HALF);
    advance(1);
    // Still in the middle of 540, although the finger that started the play is held on the left
    // half.
    EXPECT_EQ(playerX(), 270);
    // One second is 50 steps at 2 points each.
    EXPECT_TRUE(shows("100m") && shows("1:29"));
    EXPECT_FALSE(shows("3x Lives available"));
}

TEST_F(DrivingGame, TheLatestPressSteersAndAnyReleaseStraightens)
{
    startSignedIn();
    enter();
    fingers().tap(LEFT_HALF);
    // Advances two steps, so a drift of 15 means 7.5 a step.
    const auto drift = [&] {
        const double before = playerX();
        advance(0.04);
        return playerX() - before;
    };

    fingers().press({100, 20}); // on the bar
    EXPECT_EQ(drift(), -15);
    // Sliding to the other half does not change the side; only a new press does, as the second
    // finger shows.
    fingers().move(RIGHT_HALF);
    EXPECT_EQ(drift(), -15);
    fingers().press(RIGHT_HALF, 1);
    EXPECT_EQ(drift(), 15);
    // The first finger is still down, yet the car goes straight: a release does not fall back to
    // an older press.
    fingers().release(RIGHT_HALF);
    EXPECT_EQ(drift(), 0);

    fingers().keyDown(Qt::Key_Right);
    // A does not steer, so the car keeps going right, but letting go of it straightens the car
    // like any other release.
    fingers().keyDown(Qt::Key_A);
    EXPECT_EQ(drift(), 15);
    fingers().keyUp(Qt::Key_A);
    EXPECT_EQ(drift(), 0);

    fingers().keyDown(Qt::Key_Left);
    // The drifts so far cancel out, so the car starts from 270. It needs 180 / 7.5 = 24 steps to
    // the edge at 90, and each of the other 6 steps bounces.
    advance(0.02 * 30);
    EXPECT_EQ(playerX(), 90);
    EXPECT_EQ(played(SoundEffects::bounce), 6);
}

TEST_F(DrivingGame, RightAnswersGoOnFromTheCrashUntilTheLastLife)
{
    startSignedIn();
    enter();
    crash();
    screenshot("driving-crash");
    const QString score = scoreText();
    advance(1.98);
    EXPECT_FALSE(shows("A licence"));
    // The panel comes 2 seconds after the crash and takes 0.5 to slide in. Nine seconds of a
    // countdown from 10 then leave 1, with no life spent yet.
    advance(0.02 + 0.5 + 9);
    screenshot("driving-quiz");
    EXPECT_TRUE(shows("1") && shows("3x"));

    tap("A licence");
    // The first answer counts: a wrong one tapped after it makes no sound and costs nothing.
    tap("A payslip");
    EXPECT_THAT((std::array{played(SoundEffects::ding), played(SoundEffects::blop)}), ElementsAre(1, 0));
    EXPECT_TRUE(playings(SoundEffects::digital_wobble).back().stopped);
    advance(0.3);
    screenshot("driving-rescued");
    fingers().tap({270, 60}); // on what is left of the panel sliding out: it keeps the play waiting
    advance(20);
    EXPECT_TRUE(shows(score) && shows("2x") && shows("2x Lives available"));
    // The song is played anew after the rescue; the playing that the crash cut off stays stopped.
    EXPECT_THAT(playings(SoundEffects::song_energetic),
                ElementsAre(testing::Field(&FakeAudio::Played::stopped, true),
                            testing::Field(&FakeAudio::Played::stopped, false)));

    crash();
    advance(2.4);
    const int wobbles = played(SoundEffects::digital_wobble);
    tap("A licence"); // before the panel has arrived, so no countdown may follow
    advance(20);
    EXPECT_EQ(played(SoundEffects::digital_wobble), wobbles);
    EXPECT_TRUE(shows("Last life"));

    // With no life left no question is asked, and the play ends 2 seconds after the crash.
    crash();
    const QString finalScore = scoreText();
    advance(2);
    EXPECT_EQ(screen(), Screen::GAME_LANE_SWITCH_COMPLETE);
    const GameResultLaneSwitchVO result = games().loadCurrentGameResultLaneSwitch().value();
    EXPECT_EQ(QString("%1m").arg(result.score), finalScore);
    EXPECT_TRUE(result.gamePlayID == PLAY_ID && !result.win);
}

TEST_F(DrivingGame, AFailedOrImpossibleRescueEndsThePlay)
{
    startSignedIn();
    // Pins the end to within 0.01 seconds: the play must still run just before the given time and
    // be over at it.
    const auto endsAfter = [&](double seconds) {
        advance(seconds - 0.01);
        const bool early = !isPlaying();
        advance(0.01);
        return !early && screen() == Screen::GAME_LANE_SWITCH_COMPLETE;
    };

    enter();
    crash();
    advance(3);
    tap("A passport");
    EXPECT_EQ(played(SoundEffects::blop), 1);
    EXPECT_TRUE(endsAfter(2));
    EXPECT_GT(games().loadCurrentGameResultLaneSwitch()->score, 0);

    // A countdown of 0 counts as not set and gives 10 seconds.
    for (const auto& [configured, seconds] : {std::pair{3, 3}, {0, 10}}) {
        configure([&](GameConfigVO& config) { config.ls_gameRescueCountdownMax = configured; });
        enter();
        crash();
        // Two seconds before the panel, 0.5 to slide in, the countdown and two more before the
        // end: 7.5 in all for 3, and 14.5 for 10.
        EXPECT_TRUE(endsAfter(2 + 0.5 + seconds + 2)) << configured;
        // One sound more than there are seconds, so 4 for a countdown of 3.
        EXPECT_EQ(played(SoundEffects::digital_wobble), seconds + 1);
        EXPECT_FALSE(playings(SoundEffects::digital_wobble).back().stopped);
    }

    launch.questions.reset();
    enter();
    crash();
    // Taken away in the middle of the play: the end must cope with having no result to fill in,
    // store none, and still lead back to the hub.
    games().setCurrentGameResultLaneSwitch(std::nullopt);
    games().saveCurrentGameResultLaneSwitch(std::nullopt);
    advance(2);
    EXPECT_FALSE(isPlaying());
    EXPECT_FALSE(games().loadCurrentGameResultLaneSwitch());
    tap("Continue");
    EXPECT_TRUE(reaches(VUDO_VORI.hub));
}

TEST_F(DrivingGame, TheSameSeedAndInputPlayTheSameAtAnyFrameRate)
{
    startSignedIn();
    launch.continues = 1;
    const LaneSwitchLayout road = layout();
    const auto playAt = [&](int framesPerSecond) {
        const Random seeded(7);
        // Rounded from the frame's number and not summed up, so that errors do not build up. At 60
        // frames a second the ends are 0.016667, 0.033333 and 0.05, where the first frame at 20
        // ends too.
        const auto endOfFrame = [&](int frame) { return std::round(frame * 1e6 / framesPerSecond) / 1e6; };
        enter();
        fingers().tap(LEFT_HALF);
        for (int frame = 0; isPlaying(); ++frame) {
            // Steers 20 times a second at any rate, which is every frame at 20, every third at 60
            // and every sixth at 120. After 20 seconds the finger stays as it is, so that a crash
            // can come.
            if (frame % (framesPerSecond / 20) == 0 && frame < 20 * framesPerSecond)
                steerByTouch(road);
            clock.advance(endOfFrame(frame + 1) - endOfFrame(frame));
        }
        hold(TOUCH_NONE);
        return games().loadCurrentGameResultLaneSwitch().value();
    };

    const GameResultLaneSwitchVO result = playAt(20);
    EXPECT_TRUE(result.time >= 10 && result.time < 90) << result.time; // a crash, after several rows
    EXPECT_EQ(playAt(60), result);
    EXPECT_EQ(playAt(120), result);
}

TEST_F(DrivingGame, CarefulDrivingWinsTheDemoAndIdlingDoesNot)
{
    for (const QSize size : {QSize(540, 960), QSize(1080, 1920)}) {
        startSignedIn(standin::accounts::salesExecutive, {.size = size});
        const LaneSwitchLayout road = layout();
        const auto wins = [&](quint32 seed, bool careful) {
            Random seeded(seed);
            LaneSwitchPlay play(road, *games().getGameConfig(), launch, seeded);
            play.resetGame();
            // Every 50th step ticks the clock before it moves anything, the same order as in the
            // game on screen. The loop ends when the time is up, or below when the last life is
            // lost.
            for (int step = 1; step % 50 != 0 || !play.onIncrementClockTimerTick().timeIsUp; ++step) {
                std::vector<QRectF> boxes;
                std::ranges::transform(play.enemies(), std::back_inserter(boxes), &Enemy::box);
                if (!play.updateGame(careful ? steerClear(road, play.playerBox(), boxes) : TOUCH_NONE)
                         .crashed)
                    continue;
                if (!play.spendLife())
                    break;
                play.resetGame();
            }
            GameResultVO result;
            play.complete(result);
            return result.win;
        };
        for (quint32 seed = 1; seed <= 5; ++seed) {
            EXPECT_TRUE(wins(seed, true)) << size.width() << " wide, seed " << seed;
            EXPECT_FALSE(wins(seed, false)) << size.width() << " wide, seed " << seed;
        }
    }
}

TEST_F(DrivingGame, EachEntryChoosesItsSongAfresh)
{
    startSignedIn(standin::accounts::salesExecutive, {}, BrandID::DALTOR);
    enter();
    EXPECT_EQ(playings(SoundEffects::song_awesomeness).at(0).playback.volume, 0.45);

    configure([](GameConfigVO& config) {
        config.ls_gameSongNameDaltor.clear();
        config.ls_gameSongVolume = 0;
    });
    // Leaves the game first, so that the next enter() is a fresh entry.
    show(Screen::GAME_LANE_SWITCH_COMPLETE);
    enter();
    // With no song name and a volume of 0, the entry falls back to another song at 0.25.
    const Playback playback = playings(SoundEffects::song_fight).at(0).playback;
    EXPECT_TRUE(playback.volume == 0.25 && playback.loops == Playback::untilStopped);
}

TEST_F(DrivingGame, SenselessSettingsAreRefused)
{
    startSignedIn();
    const GameConfigVO sound = *games().getGameConfig();
    EXPECT_TRUE(GameLaneSwitch::canBeLaidOut());

    // Exists, unlike the missing pictures below, but is 4000 times as wide as it is high.
    QImage sliver(4000, 1, QImage::Format_RGB32);
    sliver.fill(Qt::black);
    app().getAppAssetManager()->addTexture("sliver", Texture(sliver));
    void (*const faults[])(GameConfigVO&) = {
        [](GameConfigVO& config) { config.ls_gameEnemy[3].filename = "missing"; },
        [](GameConfigVO& config) { config.ls_gamePlayerIdle.filename = "missing"; },
        [](GameConfigVO& config) { config.ls_gameCross.filename = "missing"; },
        [](GameConfigVO& config) { config.ls_gameTyreLeft.filename = "sliver"; },
        [](GameConfigVO& config) { config.ls_gameBorderWidth = 0; },
        [](GameConfigVO& config) { config.ls_gameBorderWidth = INT_MAX; },
        [](GameConfigVO& config) { config.ls_gamePlayerOffsetY = INT_MIN; },
        [](GameConfigVO& config) { config.ls_gamePlayerSpeed = UNSET_REAL; },
        [](GameConfigVO& config) { config.ls_gamePlayerCollisionAreaPercentage = UNSET_REAL; },
        [](GameConfigVO& config) { config.ls_gameLevel[6].enemyMaxSpeed = UNSET_REAL; },
    };
    for (int row = 0; const auto fault : faults) {
        // Undoes the fault before, so that each case is refused for its own fault alone.
        games().setGameConfig(sound);
        configure(fault);
        EXPECT_FALSE(GameLaneSwitch::canBeLaidOut()) << "case " << row++;
        enter();
        EXPECT_FALSE(isPlaying());
    }

    // The entries above stored a result, which the hub would offer to upload instead of showing
    // this message.
    games().saveCurrentGameResultLaneSwitch(std::nullopt);
    tapPlayInHub();
    EXPECT_EQ(awaitAlert(), "Not available / This game is not available / OK");
    EXPECT_TRUE(server.requests(VUDO_VORI.launch).empty());
}

TEST_F(DrivingGame, TheScreenCanBeDroppedWithoutEverBeingEntered)
{
    startSignedIn();
    GameLaneSwitch unused;
    Lifetime owner;
    // The owner outlives the advance below, so only the purge in garbageCollect() can keep this
    // call from running.
    clock.delayCall(owner, 1, [] { ADD_FAILURE() << "the clock was not purged"; });
    unused.garbageCollect();
    advance(2);
}

TEST_F(DrivingGame, TheBarAndTheQuestionClearTheNotch)
{
    startSignedIn(standin::accounts::salesExecutive, {.size = {1080, 2340}, .notch = 100}, BrandID::TAVI);
    enter();
    screenshot("driving-notch-waiting");
    EXPECT_EQ(findText(stage().content(), "0m")->center(), QPointF(540, 200));
    crash();
    screenshot("driving-notch-crash");
    advance(3);
    screenshot("driving-notch-quiz");
    const QRectF question = *findText(stage().content(), launch.questions->front()[0]);
    EXPECT_EQ(question.top(), 120);
    // Sampled at the question's right edge, on its last row and on the one after it.
    const auto brightnessAt = [&](double y) { return qGray(pixel({question.right(), y})); };
    EXPECT_LT(brightnessAt(question.bottom() - 1), brightnessAt(question.bottom()) - 10); // the band's edge
}

TEST_F(DrivingGame, TheBarAndTheQuizHaveSidewaysForms)
{
    startSignedIn();
    const auto box = [&](const QString& text) {
        // A missing text gives an empty box, which fails the comparison instead of throwing.
        return findText(stage().content(), text).value_or(QRectF());
    };
    auto& bar = stage().content().add<GameUI>(GameUI::Options{
        .width = 960, .height = 100, .uiElementHeight = 60, .portrait = false, .livesVisible = false});
    // 3605 seconds are an hour and 5 seconds: the hours are dropped, which leaves 0:05.
    for (const auto& [seconds, text] :
         {std::pair{0, "0:00"}, {600, "10:00"}, {3605, "0:05"}, {125, "2:05"}}) {
        bar.setTime(seconds);
        // Far higher than wide, as the text runs along the height when the bar is sideways.
        EXPECT_EQ(box(text), QRectF(460, 15, 60, 150)) << text;
    }
    EXPECT_EQ(box("0").center(), QPointF(490, 480));
    EXPECT_FALSE(shows("0x"));

    auto& quiz = stage().content().add<GameQuestionPopup>(GameQuestionPopup::Options{
        .width = 960, .height = 540, .questions = *launch.questions, .portrait = false});
    quiz.showLastChancePopup();
    quiz.getNextQuestion();
    advance(0.5);
    EXPECT_EQ(box(launch.questions->front()[0]), QRectF(430, 20, 100, 915));
    // The three boxes are united, so this checks the area that the answers fill together and not
    // the place of each.
    EXPECT_EQ(box("A licence") | box("A payslip") | box("A passport"), QRectF(10, 20, 150, 918));
}

} // namespace
} // namespace velmora
