/*
 * Runs a play as plain state changes: `updateGame` moves everything on by one step, while
 * `onIncrementClockTimerTick` counts the seconds and raises the level. The level in turn sets the
 * score gain, the scrolling, the time between rows and the speeds of new cars. Within a step the
 * player is steered and kept on the road before the traffic moves, so the collision test sees the
 * car's final place. A crash halts the steps until `resetGame`; `spendLife` only counts down and
 * does not restart anything.
 */
#include "screens/game/laneSwitch/LaneSwitchPlay.h"

#include "platform/core/Numbers.h"
#include "platform/core/Trace.h"

namespace velmora {

namespace {

constexpr int WARNING_SECONDS = 10;

/// The seconds left at which levels 2 to 7 begin, however long the play is.
constexpr std::array LEVEL_STARTS{87, 84, 81, 78, 75, 72};

} // namespace

// The second tyre set starts directly above the first, so both scroll as one band. A negative
// launch time counts as 0, and the first tick then reports that time is up.
LaneSwitchPlay::LaneSwitchPlay(const LaneSwitchLayout& layout, const GameConfigVO& config,
                               const GameDataLaneSwitchVO& launch, Random& random)
    : m_layout(layout)
    , m_levels(config.ls_gameLevel)
    , m_playerCollisionAreaPercentage(config.ls_gamePlayerCollisionAreaPercentage)
    , m_tyreSpeedMultiplier(config.ls_gameTyreSpeedMultiplier)
    , m_gameMaxTime(std::max(launch.time, 0))
    , m_pointsForWin(launch.pointsForWin)
    , m_random(random)
    , m_lives(launch.continues)
    , m_traffic(layout)
    , m_tyreSets{0, -double(layout.tyreSetHeight(1))}
{
    // `Traffic` knows nothing of this setting and draws between the two speeds, so they are made
    // equal here, in the play's own copy of the levels.
    if (!config.ls_gameVaryEnemySpeed) {
        for (LaneSwitchLevel& level : m_levels)
            level.enemyMaxSpeed = level.enemyMinSpeed;
    }
}

void LaneSwitchPlay::resetGame()
{
    // The old cars must go before the new row comes, or the one that was hit could crash into the
    // player again at once.
    m_hasDied = false;
    m_playerX = m_layout.stage.width() / 2.0;
    m_playerState = TOUCH_NONE;
    m_enemyTimer = 0;
    m_traffic.resetEnemies();
    m_traffic.addEnemy(level(), m_random);
}

LaneSwitchPlay::Step LaneSwitchPlay::updateGame(TouchState touchState)
{
    // Both flags are false here, so a crash is reported only once.
    if (m_hasDied)
        return {};
    m_score = toInt(double(m_score) + level().speedScore);
    steer(touchState);
    spawnIfDue();
    const bool bounced = keepOnRoad();
    m_hasDied = m_traffic.advance(toInt(playerBox().top()), hitBox());
    // Runs after the move, so a speed lowered here takes effect in the next step.
    m_traffic.matchSpeeds();
    scrollTyres();
    return {.bounced = bounced, .crashed = m_hasDied};
}

void LaneSwitchPlay::steer(TouchState touchState)
{
    m_playerState = touchState;
    if (touchState != TOUCH_NONE)
        m_playerX += touchState == LEFT_TOUCH_DOWN ? -m_layout.playerSpeed : m_layout.playerSpeed;
}

void LaneSwitchPlay::spawnIfDue()
{
    // With a spawn time of 50 the next row comes on the 51st step, as the count must exceed it.
    if (++m_enemyTimer > level().enemySpawnTime) {
        m_enemyTimer = 0;
        m_traffic.addEnemy(level(), m_random);
    }
}

/// True if the car had to be put back.
bool LaneSwitchPlay::keepOnRoad()
{
    // With a stage of 1000, a border of 100 and a car 200 wide, the centre stays between 200 and
    // 800. Resting exactly at a limit is no bounce; being pushed past it is.
    const double margin = m_layout.borderWidth + m_layout.playerSize().width() / 2;
    const double wanted = m_playerX;
    m_playerX = std::min(std::max(wanted, margin), m_layout.stage.width() - margin);
    return m_playerX != wanted;
}

void LaneSwitchPlay::scrollTyres()
{
    for (double& top : m_tyreSets)
        top += double(level().speedScore) * m_tyreSpeedMultiplier;
    // A set that has left the stage goes on top of the other, its bottom edge at the other's top.
    // With sets 1200 high, one at 1010 and the other at -190, the first moves to -1390.
    for (const int set : {0, 1}) {
        if (m_tyreSets.at(set) > m_layout.stage.height()) {
            trace() << "repositioning tyreset" << set + 1 << " ----------";
            m_tyreSets.at(set) = m_tyreSets.at(1 - set) - m_layout.tyreSetHeight(set);
        }
    }
}

LaneSwitchPlay::Tick LaneSwitchPlay::onIncrementClockTimerTick()
{
    ++m_secondsRun;
    const bool changed = checkLevel();
    return {.accelerated = changed,
            .timeIsShort = secondsLeft() <= WARNING_SECONDS,
            .timeIsUp = secondsLeft() < 1};
}

/// True if the level has changed, which it only ever does upwards.
bool LaneSwitchPlay::checkLevel()
{
    // With 80 seconds left, three starts (87, 84 and 81) have passed, so level 4 is due. A play of
    // 60 seconds jumps to level 7 at its first tick. `m_levels` therefore needs seven entries.
    const auto begun = [this](int start) { return secondsLeft() <= start; };
    const int due = 1 + static_cast<int>(std::ranges::count_if(LEVEL_STARTS, begun));
    if (std::exchange(m_currentLevel, due) == due)
        return false;
    trace() << "changing to level " << due;
    return true;
}

bool LaneSwitchPlay::spendLife()
{
    // The current life is counted, so three lives pay for two rescues.
    if (m_lives <= 1)
        return false;
    --m_lives;
    return true;
}

void LaneSwitchPlay::complete(GameResultVO& result) const
{
    result.score = m_score;
    result.time = m_secondsRun;
    result.win = m_score >= m_pointsForWin;
}

QRectF LaneSwitchPlay::playerBox() const
{
    const QSizeF size = m_layout.playerSize();
    return {QPointF(m_playerX - size.width() / 2, m_layout.playerOffsetY - size.height() / 2), size};
}

QRectF LaneSwitchPlay::hitBox() const
{
    // The percentage is used as a factor: 0.5 makes a 200 by 400 car a 100 by 200 box around the
    // same centre. At 0 the box is empty and intersects nothing.
    const QSizeF size = m_layout.playerSize() * m_playerCollisionAreaPercentage;
    const int width = toInt(size.width());
    const int height = toInt(size.height());
    return {QPointF(toInt(m_playerX - width / 2.0), toInt(m_layout.playerOffsetY - height / 2.0)),
            QSizeF(width, height)};
}

} // namespace velmora
