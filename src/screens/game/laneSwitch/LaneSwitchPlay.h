#pragma once

#include "screens/game/laneSwitch/Traffic.h"
#include "vos/GameDataLaneSwitchVO.h"
#include "vos/GameResultVO.h"

namespace velmora {

/// The rules of one play of the driving game, without drawing, sound or timers. Its owner calls `updateGame`
/// every `STEP_SECONDS` and `onIncrementClockTimerTick` every second; when both are due, the tick is first.
class LaneSwitchPlay
{
public:
    static constexpr double STEP_SECONDS = 0.02;

    /// The player's car shows the pose with the same number.
    enum TouchState { TOUCH_NONE, LEFT_TOUCH_DOWN, RIGHT_TOUCH_DOWN };

    struct Step {
        bool bounced = false; ///< The steering pushed the car against a wall.
        bool crashed = false;
    };

    struct Tick {
        bool accelerated = false; ///< A level above the first has begun.
        bool timeIsShort = false;
        bool timeIsUp = false;
    };

    /// The road stays empty until `resetGame`.
    LaneSwitchPlay(const LaneSwitchLayout& layout, const GameConfigVO& config,
                   const GameDataLaneSwitchVO& launch, Random& random);

    /// Begins a life, with one row of cars waiting. The score, the clock and the level go on.
    void resetGame();

    /// Does nothing between a crash and the next life.
    Step updateGame(TouchState touchState);
    Tick onIncrementClockTimerTick();

    /// Pays for a rescue. False, and no change, on the last life.
    [[nodiscard]] bool spendLife();

    /// Fills in the score, the time and the win.
    void complete(GameResultVO& result) const;

    [[nodiscard]] int score() const { return m_score; }
    [[nodiscard]] int lives() const { return m_lives; }
    [[nodiscard]] int secondsLeft() const { return m_gameMaxTime - m_secondsRun; }
    [[nodiscard]] int currentLevel() const { return m_currentLevel; }
    [[nodiscard]] TouchState playerState() const { return m_playerState; }
    [[nodiscard]] QRectF playerBox() const;
    [[nodiscard]] QRectF hitBox() const;
    [[nodiscard]] const std::vector<Enemy>& enemies() const { return m_traffic.enemies(); }

    /// The top edges of the two tyre sets, which follow each other down the stage.
    [[nodiscard]] const std::array<double, 2>& tyreSets() const { return m_tyreSets; }

private:
    [[nodiscard]] const LaneSwitchLevel& level() const { return m_levels.at(m_currentLevel - 1); }
    [[nodiscard]] bool checkLevel();
    void steer(TouchState touchState);
    void spawnIfDue();
    [[nodiscard]] bool keepOnRoad();
    void scrollTyres();

    LaneSwitchLayout m_layout;
    decltype(GameConfigVO::ls_gameLevel) m_levels;
    double m_playerCollisionAreaPercentage;
    int m_tyreSpeedMultiplier;
    int m_gameMaxTime;
    int m_pointsForWin;
    Random& m_random;

    int m_lives;
    int m_score = 0;
    int m_secondsRun = 0;
    int m_currentLevel = 1;
    int m_enemyTimer = 0;
    bool m_hasDied = false;
    double m_playerX = 0;
    TouchState m_playerState = TOUCH_NONE;
    Traffic m_traffic;
    std::array<double, 2> m_tyreSets;
};

} // namespace velmora
