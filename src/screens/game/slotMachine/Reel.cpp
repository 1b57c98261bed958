/*
 * Moves a reel by its speed at each step and brings it to rest exactly on a target symbol. A stop
 * first fixes the target; after that, each step turns and then brakes until it is reached.
 */
#include "screens/game/slotMachine/Reel.h"

#include "platform/core/Numbers.h"

namespace velmora {

namespace {

/// A stopping reel falls to a fifth of its speed, and less than a pixel a step moves nothing.
constexpr double MIN_SPEED = 5;
constexpr int MIN_SYMBOLS_TO_STOP = 4;

} // namespace

Reel::Reel(int iconHeight, double speed)
    : m_iconHeight(iconHeight)
    , m_initialRealSpeed(std::fmax(speed, MIN_SPEED))
{}

void Reel::reset(int position)
{
    m_position = position;
    m_speed = m_initialRealSpeed;
}

void Reel::turn()
{
    m_position = toInt(m_position + m_speed);
}

void Reel::getCurrentAndTargetPosition(int targetSymbol)
{
    m_startPosition = m_position = offset();
    int targetIndex = targetSymbol;
    // With icons 100 high, position 250 and target symbol 1, the index must be at least 2 + 4 = 6,
    // so 1 becomes 7 and the target position 700.
    while (targetIndex < m_position / m_iconHeight + MIN_SYMBOLS_TO_STOP)
        targetIndex += numberOfSymbols;
    m_targetPosition = targetIndex * m_iconHeight;
}

bool Reel::brake()
{
    if (m_position >= m_targetPosition) {
        m_position = m_targetPosition;
        m_speed = 0;
        return true;
    }
    m_speed =
        slowDown(static_cast<double>(m_position - m_startPosition) / (m_targetPosition - m_startPosition));
    return false;
}

double Reel::slowDown(double percentage) const
{
    // Half-way the reel keeps 65% of its speed; at 90% the larger factor takes over and leaves
    // 28%, falling towards 20%.
    return m_initialRealSpeed - percentage * (percentage < 0.9 ? 0.7 : 0.8) * m_initialRealSpeed;
}

} // namespace velmora
