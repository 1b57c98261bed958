#pragma once

#include "platform/audio/Audio.h"
#include "screens/BaseScreen.h"
#include "screens/game/laneSwitch/LaneSwitchPlay.h"
#include "screens/game/laneSwitch/LaneSwitchSong.h"

namespace velmora {

class GameQuestionPopup;
class InstructionPanel;
class LaneSwitchScene;
class Steering;

/// The screen of Vudo Vori, the driving game. It runs a `LaneSwitchPlay` on the frame clock, with its sounds
/// and its rescue quiz, and completes the pending result at the end. There is no other way off it.
class GameLaneSwitch : public BaseScreen
{
public:
    /// Whether the configuration and the brand's pictures make a game. Ask before a credit is spent on it.
    [[nodiscard]] static bool canBeLaidOut();

    void garbageCollect() override;

private:
    void build() override;
    void buildUI(const LaneSwitchLayout& layout, const GameConfigVO& config,
                 const GameDataLaneSwitchVO& launch);
    void addQuiz(const GameConfigVO& config, const GameDataLaneSwitchVO& launch);

    void resetGame();
    void startGame();
    void updateGame();
    void onIncrementClockTimerTick();
    void stopGame();

    void loseLife();
    void gameOverDelay();
    void storeResults();

    std::optional<LaneSwitchPlay> m_play;
    LaneSwitchSong m_song;
    SoundChannel m_songChannel;
    /// Owns the step timer and the clock.
    Lifetime m_running;

    LaneSwitchScene* m_scene = nullptr;
    GameQuestionPopup* m_quiz = nullptr;
    Steering* m_steering = nullptr;
    Hotspot* m_startOverlay = nullptr;
    InstructionPanel* m_instructions = nullptr;
};

} // namespace velmora
