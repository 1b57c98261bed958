/*
 * Keeps the cars in one vector, to which `addEnemy` appends, which `advance` moves and thins out,
 * and in which `matchSpeeds` slows cars that overlap. Its caller runs `advance` before
 * `matchSpeeds`, so overlaps are judged at the new positions.
 */
#include "screens/game/laneSwitch/Traffic.h"

#include "platform/core/Trace.h"
#include "screens/game/utility/Chance.h"

namespace velmora {

namespace {

/// For each lane, 1 for a car and 0 for a gap.
using Row = std::array<int, LaneSwitchLayout::LANES>;

Row drawRow(const LaneSwitchLevel& level, Random& random)
{
    const int numGaps = std::max(getRandInt(random, level.enemyMinGaps, level.enemyMaxGaps), 1);
    trace() << "numGaps:" << numGaps << " enemyMinGaps:" << level.enemyMinGaps
            << " enemyMaxGaps:" << level.enemyMaxGaps;

    Row row{};
    // One gap gives 0111 before the shuffle. Five gaps are cut to four, which keeps the iterator
    // inside the row and leaves it empty.
    std::fill(row.begin() + std::min(numGaps, LaneSwitchLayout::LANES), row.end(), 1);
    trace() << "gaps before:" << row[0] << row[1] << row[2] << row[3];
    shuffleVector(random, row);
    trace() << "gaps after:" << row[0] << row[1] << row[2] << row[3];
    return row;
}

} // namespace

Traffic::Traffic(const LaneSwitchLayout& layout)
    : m_layout(layout)
{}

void Traffic::addEnemy(const LaneSwitchLevel& level, Random& random)
{
    // Checked before a whole row, so 199 cars can still become 202.
    if (m_enemies.size() >= MOST_CARS)
        return;
    const Row row = drawRow(level, random);
    for (int lane = 0; lane < LaneSwitchLayout::LANES; ++lane) {
        if (row.at(lane) == 0)
            continue;
        const double speed = getRandNumber(random, level.enemyMinSpeed, level.enemyMaxSpeed);
        const int type = getRandInt(random, Enemy::TYPE_1, Enemy::TYPE_4);
        const QSizeF size = m_layout.enemyTypes.at(type);
        // A car 300 high gets its centre at -150, so its bottom edge starts at 0.
        m_enemies.push_back({type, speed, QPointF(m_layout.laneCentre(lane), -size.height() / 2), size});
    }
}

bool Traffic::advance(int playerTop, const QRectF& hitBox)
{
    bool hit = false;
    // Goes backwards so that erasing a car does not shift those still to be visited. A hit does
    // not end the loop, as the remaining cars must move too.
    for (auto index = std::ssize(m_enemies) - 1; index >= 0; --index) {
        Enemy& enemy = m_enemies[index];
        enemy.centre.ry() += enemy.speed;
        const QRectF box = enemy.box();
        // A car wholly above the player can neither hit it nor have left the stage.
        if (box.bottom() <= playerTop)
            continue;
        if (!hit && box.intersects(hitBox)) {
            hit = true;
        } else if (box.top() > m_layout.stage.height()) {
            trace() << "removing enemy " << index;
            m_enemies.erase(m_enemies.begin() + index);
        }
    }
    return hit;
}

void Traffic::matchSpeeds()
{
    for (Enemy& one : m_enemies) {
        const QRectF box = one.box();
        for (Enemy& other : m_enemies) {
            if (&one == &other || !box.intersects(other.box()))
                continue;
            trace() << "enemy gone into back of other";
            // Speeds of 7.5 and 5.8 both become 5. In a chain of three, the slowest speed may
            // reach the far car only a step later.
            one.speed = other.speed = std::trunc(std::min(one.speed, other.speed));
        }
    }
}

} // namespace velmora
