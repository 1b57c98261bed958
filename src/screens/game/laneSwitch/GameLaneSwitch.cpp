#include "screens/game/laneSwitch/GameLaneSwitch.h"

#include "embeddedContent/SoundEffects.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/device/KeepAwake.h"
#include "screens/game/laneSwitch/InstructionPanel.h"
#include "screens/game/laneSwitch/LaneSwitchScene.h"
#include "screens/game/laneSwitch/Steering.h"
#include "screens/game/utility/GameQuestionPopup.h"
#include "screens/game/utility/GameSound.h"
#include "state/GameController.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr QLatin1String COMPLETE{"gamelaneswitchscreen_complete"};

/// How long the frozen scene stays after a crash, and after a failed rescue.
constexpr double PAUSE_SECONDS = 2;

constexpr int COUNTDOWN_FONT = 250;
constexpr int QUESTION_FONT = 48;

GameController& game()
{
    return GameController::getInstance();
}

std::optional<LaneSwitchLayout> measureLayout()
{
    return game().getGameConfig() ? LaneSwitchLayout::measure(*game().getGameConfig()) : std::nullopt;
}

} // namespace

bool GameLaneSwitch::canBeLaidOut()
{
    return measureLayout().has_value();
}

void GameLaneSwitch::build()
{
    KeepAwake::current().setEnabled(true);
    const std::optional<LaneSwitchLayout> layout = measureLayout();
    const std::optional<GameDataLaneSwitchVO>& launch = game().getGameDataLaneSwitch();
    if (!layout || !launch) {
        raise(COMPLETE);
        return;
    }

    const GameConfigVO& config = *game().getGameConfig();
    Audio::current().preload();
    m_song = LaneSwitchSong::choose(config, appConfig().currentBrandID);
    m_play.emplace(*layout, config, *launch, Random::current());
    buildUI(*layout, config, *launch);
    m_quiz->init();
    resetGame();
}

void GameLaneSwitch::garbageCollect()
{
    stopGame();
    FrameClock::current().purge();
    BaseScreen::garbageCollect();
}

void GameLaneSwitch::buildUI(const LaneSwitchLayout& layout, const GameConfigVO& config,
                             const GameDataLaneSwitchVO& launch)
{
    m_scene = &view().add<LaneSwitchScene>(layout, config);
    addQuiz(config, launch);
    m_steering = &view().add<Steering>(width(), height());
    m_startOverlay = &view().add<Hotspot>(width(), height());
    m_instructions = &m_startOverlay->add<InstructionPanel>(config, launch.pointsForWin);
    m_instructions->centreIn(boundingRect());
    onTouchBegin(*m_startOverlay, [this] { startGame(); });
}

void GameLaneSwitch::addQuiz(const GameConfigVO& config, const GameDataLaneSwitchVO& launch)
{
    const AppConfigVO& theme = appConfig();
    m_quiz = &view().add<GameQuestionPopup>(GameQuestionPopup::Options{
        .width = stageWidth(),
        .height = stageHeight(),
        .popupBkgTopColour = theme.playGamePopupBkgTopColour,
        .popupBkgBottomColour = theme.playGamePopupBkgBottomColour,
        .countdownTextFormat = textFormat(Font::Bold, COUNTDOWN_FONT, 0x000000),
        .questionTextFormat =
            textFormat(Font::Bold, QUESTION_FONT, theme.playGameQuestionFontColour, ALIGN_LEFT),
        .questionBkgColour = theme.playGameQuestionBkgColour,
        .questionBkgAlpha = theme.playGameQuestionBkgAlpha,
        .answerBtnBkgColour = theme.playGameAnswerBtnBkgColour,
        .answerBtnFontColour = theme.playGameAnswerBtnFontColour,
        .countdownMax = config.ls_gameRescueCountdownMax,
        .answeredCorrectlyCallback = [this] { resetGame(); },
        .answeredIncorrectlyCallback = [this] { gameOverDelay(); },
        .notAnsweredCallback = [this] { gameOverDelay(); },
        .countDownSoundName = SoundEffects::digital_wobble,
        .questions = launch.questions.value_or(std::vector<RescueQuestion>()),
        .tickImg = config.ls_gameTick.filename,
        .crossImg = config.ls_gameCross.filename,
        .circleColour = theme.playGameCircleColour,
    });
}

/// Sets a life up and waits for the touch that starts it.
void GameLaneSwitch::resetGame()
{
    m_play->resetGame();
    m_scene->show(*m_play);
    m_scene->showLives(m_play->lives());
    m_instructions->setLives(m_play->lives());
    m_startOverlay->setVisible(true);
    m_steering->straighten();
    m_songChannel = playGameSound(m_song.name, {.loops = Playback::untilStopped, .volume = m_song.volume});
}

void GameLaneSwitch::startGame()
{
    trace() << "remove instructions and start game";
    m_startOverlay->setVisible(false);

    // The clock is added first, so that its tick comes before a step that is due with it.
    FrameClock::current().repeatCall(m_running, 1, [this] { onIncrementClockTimerTick(); });
    FrameClock::current().repeatCall(m_running, LaneSwitchPlay::STEP_SECONDS, [this] { updateGame(); });
}

void GameLaneSwitch::updateGame()
{
    const LaneSwitchPlay::Step step = m_play->updateGame(m_steering->touchState());
    m_scene->show(*m_play);
    if (step.bounced)
        playGameSound(SoundEffects::bounce);
    if (step.crashed) {
        playGameSound(SoundEffects::car_skid);
        stopGame();
        FrameClock::current().delayCall(visit(), PAUSE_SECONDS, [this] { loseLife(); });
    }
}

void GameLaneSwitch::onIncrementClockTimerTick()
{
    const LaneSwitchPlay::Tick tick = m_play->onIncrementClockTimerTick();
    m_scene->show(*m_play);
    if (tick.accelerated)
        playGameSound(SoundEffects::car_accelerate);
    if (tick.timeIsShort)
        playGameSound(SoundEffects::digital_wobble);
    if (tick.timeIsUp) {
        stopGame();
        storeResults();
    }
}

void GameLaneSwitch::stopGame()
{
    m_songChannel.stop();
    m_running.end();
}

void GameLaneSwitch::loseLife()
{
    if (m_quiz->hasQuestions() && m_play->spendLife()) {
        m_quiz->showLastChancePopup();
        m_quiz->getNextQuestion();
    } else {
        storeResults();
    }
}

void GameLaneSwitch::gameOverDelay()
{
    m_steering->removeListeners();
    FrameClock::current().delayCall(visit(), PAUSE_SECONDS, [this] { storeResults(); });
}

void GameLaneSwitch::storeResults()
{
    if (std::optional<GameResultLaneSwitchVO> result = game().getCurrentGameResultLaneSwitch()) {
        m_play->complete(*result);
        game().setCurrentGameResultLaneSwitch(result);
        game().saveCurrentGameResultLaneSwitch(result);
    }
    raise(COMPLETE);
}

} // namespace velmora
